/*
 * Expands a table of rows into model slots: a row names a slot or an array of slots, and the
 * helpers turn row and index into a model file and texture override. ConstructModels fills the
 * slots, WalkLoadList hands them to a visitor in table order, and LoadAllMaterialTextures goes
 * over them again sorted by pass number. The ball row is the exception: the textures found on disk
 * decide how many of its slots load, and set the ball count and angle step in game. Construction
 * must come first, because LoadModels fails on a null slot.
 */
#include "game/assets/asset_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "game/shell/state/game_state.h"
#include "platform/file_kind.h"

AssetCatalogue assets;

namespace {

// Equal to the length of ballModels; the probe takes the smaller of this and the row's count, so
// it cannot index past the array if one of them changes.
constexpr int kMaxBalls = 36;

// The two overloads give a single slot and an array the same form, a pointer to the first slot, so
// row code can index both alike.
std::unique_ptr<Model>* FirstSlot(std::unique_ptr<Model>& slot) { return &slot; }
template <size_t n>
std::unique_ptr<Model>* FirstSlot(std::unique_ptr<Model> (&slots)[n]) { return slots; }

// An array's length, or 1 for a single slot, taken from the member's type so that resizing an
// array in AssetCatalogue also resizes its row.
template <typename T>
constexpr int SlotCount() { return std::is_array_v<T> ? static_cast<int>(std::extent_v<T>) : 1; }

// Fills a row's first three fields from one member name, which keeps name, accessor and count in
// step. The lambda captures nothing, so it converts to the plain function pointer the row stores.
#define QV_SLOT(name)                                                \
  #name, [](AssetCatalogue& a) { return FirstSlot(a.name); },        \
      SlotCount<decltype(AssetCatalogue::name)>()

// Shared by the near and far pin rows, so an index means the same pin in both; null keeps the
// texture the model file names.
const char* const kPinTextures[4] = {"woodgrainpin.bmp", nullptr, "neonpin1.bmp", "neonpin2.bmp"};
// Night Glow pins glow: their file carries an emissive material.
const char* const kPinFiles[4] = {"data/Pin.ms3d", "data/Pin.ms3d", "data/Pin.ms3d",
                                  "data/NightGlowPin.ms3d"};
const char* const kPinFarFiles[4] = {"data/PinFar.ms3d", "data/PinFar.ms3d", "data/PinFar.ms3d",
                                     "data/NightGlowPinFar.ms3d"};

}  // namespace

// slot, file (for all, or per slot), texture override (for all, or per
// slot), walked last first, ball probe, texture pass.
const CatalogueRow kCatalogue[] = {
    {QV_SLOT(ballBackdropModel), "data/PickBall.ms3d", nullptr, nullptr, nullptr, false, false, 17},
    {QV_SLOT(titleBackdropModel), "data/PickBall.ms3d", nullptr, "picktitle.bmp", nullptr, false, false, 18},
    {QV_SLOT(optionsBackdropModel), "data/PickBall.ms3d", nullptr, "options.bmp", nullptr, false, false, 19},
    {QV_SLOT(highScoreBackdropModel), "data/PickBall.ms3d", nullptr, "HighScores.bmp", nullptr, false, false, 20},
    {QV_SLOT(pinModels), nullptr, kPinFiles, nullptr, kPinTextures, false, false, 21},
    {QV_SLOT(cursorPinModel), "data/MousePin.ms3d", nullptr, nullptr, nullptr, false, false, 22},
    {QV_SLOT(pinPickerModel), "data/PinPicker.ms3d", nullptr, nullptr, nullptr, false, false, 23},
    {QV_SLOT(pinPickerOpenModel), "data/PinPicker_Open.ms3d", nullptr, nullptr, nullptr, false, false, 24},
    {QV_SLOT(pinPickerCaseModel), "data/PinPickerCase.ms3d", nullptr, nullptr, nullptr, false, false, 25},
    {QV_SLOT(sweeperModel), "data/Sweeper.ms3d", nullptr, nullptr, nullptr, false, false, 26},
    {QV_SLOT(sweeperBannerModel), "data/Sweeper_banner.ms3d", nullptr, nullptr, nullptr, false, false, 27},
    {QV_SLOT(pinShadowModel), "data/PinShadow.ms3d", nullptr, nullptr, nullptr, false, false, 28},
    {QV_SLOT(handModel), "data/HandInBall_hand.ms3d", nullptr, nullptr, nullptr, false, false, 9},
    {QV_SLOT(handReleasedModel), "data/HandInBall_hand_done.ms3d", nullptr, nullptr, nullptr, false, false, 10},
    {QV_SLOT(forearmModel), "data/HandInBall_forearm.ms3d", nullptr, nullptr, nullptr, false, false, 12},
    {QV_SLOT(upperArmModel), "data/HandInBall_uparm.ms3d", nullptr, nullptr, nullptr, false, false, 11},
    {QV_SLOT(ballModels), "data/Ball.ms3d", nullptr, "ball%04d.bmp", nullptr, false, true, 13},
    {QV_SLOT(gutterShadowModel), "data/GutterShadow.ms3d", nullptr, nullptr, nullptr, false, false, 14},
    {QV_SLOT(ballShineModel), "data/BallShine.ms3d", nullptr, nullptr, nullptr, false, false, 15},
    {QV_SLOT(ballShadowModel), "data/BallShadow.ms3d", nullptr, nullptr, nullptr, false, false, 16},
    {QV_SLOT(aimArrowModel), "data/AimArrow.ms3d", nullptr, nullptr, nullptr, false, false, 29},
    {QV_SLOT(aimArrowHeadModel), "data/AimArrowHead.ms3d", nullptr, nullptr, nullptr, false, false, 30},
    {QV_SLOT(arrowBaseModel), "data/Arrow_Base.ms3d", nullptr, nullptr, nullptr, false, false, 31},
    {QV_SLOT(arrowMidModel), "data/Arrow_Mid.ms3d", nullptr, nullptr, nullptr, false, false, 32},
    {QV_SLOT(arrowHeadModel), "data/Arrow_Head.ms3d", nullptr, nullptr, nullptr, false, false, 33},
    {QV_SLOT(powerBaseModel), "data/Power_Base.ms3d", nullptr, nullptr, nullptr, false, false, 34},
    {QV_SLOT(powerSidesModel), "data/Power_Sides.ms3d", nullptr, nullptr, nullptr, false, false, 35},
    {QV_SLOT(powerMeterModel), "data/Power_Meter.ms3d", nullptr, nullptr, nullptr, false, false, 36},
    {QV_SLOT(oilModels), "data/Oil%d.ms3d", nullptr, nullptr, nullptr, true, false, 37},
    {QV_SLOT(laneModel), "data/Lane.ms3d", nullptr, nullptr, nullptr, false, false, 1},
    {QV_SLOT(ceilingModel), "data/Ceiling.ms3d", nullptr, nullptr, nullptr, false, false, 2},
    {QV_SLOT(rightWallModel), "data/RightWall.ms3d", nullptr, nullptr, nullptr, false, false, 3},
    {QV_SLOT(leftWallModel), "data/LeftWall.ms3d", nullptr, nullptr, nullptr, false, false, 4},
    {QV_SLOT(monitorScreenModel), "data/Monitor_screen.ms3d", nullptr, nullptr, nullptr, false, false, 5},
    {QV_SLOT(monitorNumberModels), "data/MonitorNumber0.ms3d", nullptr, "number%02d.bmp", nullptr, false,
     false, 6},
    {QV_SLOT(ballReturnModel), "data/BallReturn.ms3d", nullptr, nullptr, nullptr, false, false, 7},
    {QV_SLOT(ballReturnShaderModel), "data/BallReturnShader.ms3d", nullptr, nullptr, nullptr, false, false, 8},
    {QV_SLOT(pinFarModels), nullptr, kPinFarFiles, nullptr, kPinTextures, false, false, 38},
    {QV_SLOT(pinShadowFarModel), "data/PinShadowFar.ms3d", nullptr, nullptr, nullptr, false, false, 39},
    {QV_SLOT(standingRackModel), "data/StandingRack.ms3d", nullptr, nullptr, nullptr, false, false, 40},
};
const int kCatalogueRowCount = static_cast<int>(std::size(kCatalogue));

#undef QV_SLOT

namespace {

// A pattern without a % ignores the index, so fixed names pass through unchanged, while
// "ball%04d.bmp" with 7 gives "ball0007.bmp". Results longer than 63 characters are cut off.
std::string Formatted(const char* pattern, int index) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, index);
  return text;
}

// The row's slot indices in its walking order.
template <typename F>
void ForEachIndex(const CatalogueRow& row, F&& visit) {
  // A false from visit ends the walk early. With count 10 and lastIndexFirst the indices run 9, 8,
  // ... 0.
  for (int i = 0; i < row.count; ++i) {
    if (!visit(row.lastIndexFirst ? row.count - 1 - i : i)) return;
  }
}

bool Visit(const CatalogueVisitor& visitor, const CatalogueRow& row, int index) {
  // These strings own the text that CatalogueLoad points to, so its file and override pointers
  // hold only during the load call; a visitor that keeps them must copy.
  const std::string file = CatalogueModelFile(row, index);
  const std::string texture = CatalogueTexture(row, index);
  std::unique_ptr<Model>& slot = row.firstSlot(assets)[index];
  return visitor.load({slot.get(), file.c_str(), texture.empty() ? nullptr : texture.c_str(),
                       row.slotName, row.count > 1 ? index : -1});
}

// Balls load while their textures exist: data/ball0000.bmp, 0001, ... up to
// the first gap, at most one per slot. Sets the ball count the carousel uses.
bool ProbeBalls(const CatalogueVisitor& visitor, const CatalogueRow& row) {
  // Counted afresh, so a second walk does not add to the first one's total.
  game.ballCount = 0;
  for (int i = 0; i < std::min(row.count, kMaxBalls); ++i) {
    const std::string path = "data/" + CatalogueTexture(row, i);
    // Not opened unless regular (a FIFO would wait for a writer); anything
    // else that is there counts, as a folder would, and its texture is refused.
    const FileKind kind = KindOfFile(path.c_str());
    std::FILE* file = kind == FileKind::Regular ? std::fopen(path.c_str(), "rb") : nullptr;
    const bool present = file != nullptr || kind == FileKind::Other;
    if (file) std::fclose(file);
    // Reported before the break, so the visitor also hears of the missing texture that ends the
    // probe: with 24 balls it gets 25 calls, the last with false.
    if (visitor.probed) visitor.probed(path.c_str(), present);
    if (!present) break;
    ++game.ballCount;
    if (!Visit(visitor, row, i)) return false;
  }
  // Without a ball the carousel would divide by zero; start-up refuses instead.
  game.ballAngleStep = game.ballCount > 0 ? 360.0f / static_cast<float>(game.ballCount) : 0.0f;
  return game.ballCount > 0 || visitor.continueWithoutBalls;
}

}  // namespace

// A row without a files array must have a file pattern, as that is what gets formatted.
std::string CatalogueModelFile(const CatalogueRow& row, int index) {
  return row.files ? row.files[index] : Formatted(row.file, index);
}

std::string CatalogueTexture(const CatalogueRow& row, int index) {
  // A null entry becomes an empty string, which Visit turns back into a null override.
  if (row.textures) return row.textures[index] ? row.textures[index] : "";
  return row.texture ? Formatted(row.texture, index) : "";
}

std::vector<std::string> CatalogueModelFiles() {
  std::vector<std::string> files;
  for (const CatalogueRow& row : kCatalogue) {
    ForEachIndex(row, [&](int i) {
      std::string file = CatalogueModelFile(row, i);
      // Rows and slots share files: the four backdrops all name data/PickBall.ms3d, and it is
      // listed once, at its first place. The linear search keeps load order, which a sorted set
      // would lose.
      if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
      return true;
    });
  }
  return files;
}

void ConstructModels() {
  for (const CatalogueRow& row : kCatalogue) {
    ForEachIndex(row, [&](int i) {
      // All 36 ball slots get a model here, before the probe knows how many will load. Running
      // this again replaces the models, loaded data included.
      row.firstSlot(assets)[i] = std::make_unique<Ms3dModel>();
      return true;
    });
  }
}

bool WalkLoadList(const CatalogueVisitor& visitor) {
  for (const CatalogueRow& row : kCatalogue) {
    if (row.ballProbe) {
      if (!ProbeBalls(visitor, row)) return false;
      continue;
    }
    bool ok = true;
    // ForEachIndex returns nothing, so the assignment inside the lambda both stops the row and
    // carries the failure out.
    ForEachIndex(row, [&](int i) { return ok = Visit(visitor, row, i); });
    if (!ok) return false;
  }
  return true;
}

bool LoadModels() {
  CatalogueVisitor visitor;
  visitor.load = [](const CatalogueLoad& load) {
    // A null model counts as a failed load and stops the walk.
    return load.model && load.model->Load(load.fileName, load.textureOverride);
  };
  return WalkLoadList(visitor);
}

void LoadAllMaterialTextures() {
  std::vector<const CatalogueRow*> rows;
  for (const CatalogueRow& row : kCatalogue) rows.push_back(&row);
  // Sorts pointers, leaving the table in load order. The lane, for instance, loads after the oil
  // but has pass 1 and gets its textures first. Rows with equal passes would keep their table
  // order.
  std::stable_sort(rows.begin(), rows.end(), [](const CatalogueRow* a, const CatalogueRow* b) {
    return a->texturePass < b->texturePass;
  });
  for (const CatalogueRow* row : rows) {
    ForEachIndex(*row, [&](int i) {
      std::unique_ptr<Model>& slot = row->firstSlot(assets)[i];
      // Skips only null slots; ball models that were constructed but not loaded are still visited.
      if (slot) slot->LoadMaterialTextures();
      return true;
    });
  }
}
