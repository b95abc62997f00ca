/*
 * Owns the models the game draws and decides which mesh and texture file goes into each slot.
 * ConstructModels first puts an empty model in each slot, then LoadModels fills them by running
 * WalkLoadList with a visitor that loads from disk. The walk itself opens no model: it hands each
 * slot, with its file names, to the visitor and stops at the first refusal, so other visitors can
 * use the same list. On the way it counts the ball textures and sets ballCount and ballAngleStep
 * in game. LoadAllMaterialTextures is a separate later step, as textures need a current GL
 * context.
 */
#include "game/shell/asset_catalogue.h"

#include <cstdio>

#include "game/shell/game_state.h"
#include "platform/file_kind.h"

AssetCatalogue assets;

namespace {

// Upper bound of the probe, which indexes ballModels directly, so it must not exceed that array's
// length.
constexpr int kMaxBalls = 36;

// Every slot in load-list order, array members in index order at their place.
template <typename F>
void ForEachSlotInLoadOrder(F&& visit) {
  // WalkLoadList spells out this same order by hand. A slot added there but not here stays null,
  // and LoadModels then fails on it; LoadAllMaterialTextures keeps a third list that needs the new
  // slot too.
  AssetCatalogue& a = assets;
  for (auto* slot : {&a.ballBackdropModel, &a.titleBackdropModel, &a.optionsBackdropModel,
                     &a.highScoreBackdropModel})
    visit(*slot);
  for (auto& slot : a.pinModels) visit(slot);
  for (auto* slot : {&a.cursorPinModel, &a.pinPickerModel, &a.pinPickerOpenModel,
                     &a.pinPickerCaseModel, &a.sweeperModel, &a.sweeperBannerModel,
                     &a.pinShadowModel, &a.handModel, &a.handReleasedModel, &a.forearmModel,
                     &a.upperArmModel})
    visit(*slot);
  for (auto& slot : a.ballModels) visit(slot);
  for (auto* slot : {&a.gutterShadowModel, &a.ballShineModel, &a.ballShadowModel,
                     &a.aimArrowModel, &a.aimArrowHeadModel, &a.arrowBaseModel, &a.arrowMidModel,
                     &a.arrowHeadModel, &a.powerBaseModel, &a.powerSidesModel, &a.powerMeterModel})
    visit(*slot);
  for (int k = 9; k >= 0; --k) visit(a.oilModels[k]);
  for (auto* slot : {&a.laneModel, &a.ceilingModel, &a.rightWallModel, &a.leftWallModel,
                     &a.monitorScreenModel})
    visit(*slot);
  for (auto& slot : a.monitorNumberModels) visit(slot);
  visit(a.ballReturnModel);
  visit(a.ballReturnShaderModel);
}

// One row of the load list. The slot is a pointer to member, so a row names a place in the
// catalogue and is resolved against assets when visited.
struct Single {
  std::unique_ptr<Model> AssetCatalogue::*slot;
  const char* slotName;
  const char* fileName;
  const char* textureOverride;
};

// Lends the model to the visitor as a raw pointer; ownership stays with the slot. The names may
// point into a caller's local buffer that the next loop pass overwrites, so a visitor that keeps
// them must copy the text.
bool Visit(const CatalogueVisitor& visitor, std::unique_ptr<Model>& slot, const char* slotName,
           int index, const char* fileName, const char* textureOverride) {
  return visitor.load({slot.get(), fileName, textureOverride, slotName, index});
}

// Visits the rows in the order written and gives each the index -1, which tells a lone slot from
// an array element.
bool VisitSingles(const CatalogueVisitor& visitor, std::initializer_list<Single> singles) {
  for (const Single& s : singles)
    if (!Visit(visitor, assets.*s.slot, s.slotName, -1, s.fileName, s.textureOverride))
      return false;
  return true;
}

// Builds a row without a texture override and takes slotName from the member's own spelling, so
// the two cannot drift apart.
#define QV_SLOT(name, file) Single{&AssetCatalogue::name, #name, file, nullptr}

// Finds the balls by their textures: ball0000.bmp, ball0001.bmp and so on until the first one
// absent. With 0000 to 0004 and 0006 on disk, ballCount ends at 5 and 0006 is not looked at, so
// the numbering must have no gaps.
bool ProbeBalls(const CatalogueVisitor& visitor) {
  // Starts from zero so that a repeated walk does not add to the previous count.
  game.ballCount = 0;
  for (int i = 0; i < kMaxBalls; ++i) {
    char path[32], texture[32];
    std::snprintf(path, sizeof path, "data/ball%04d.bmp", i);
    // Not opened unless regular (a FIFO would wait for a writer); anything
    // else that is there counts, as a folder would, and its texture is refused.
    const FileKind kind = KindOfFile(path);
    std::FILE* file = kind == FileKind::Regular ? std::fopen(path, "rb") : nullptr;
    // A regular file that cannot be opened counts as absent and so ends the probe.
    const bool present = file != nullptr || kind == FileKind::Other;
    if (file) std::fclose(file);
    // Reported before the break, so the visitor also hears of the absent file that ended the
    // search.
    if (visitor.probed) visitor.probed(path, present);
    if (!present) break;
    // Counted before the visit, so a ball whose load is refused is still included in ballCount.
    ++game.ballCount;
    std::snprintf(texture, sizeof texture, "ball%04d.bmp", i);
    if (!Visit(visitor, assets.ballModels[i], "ballModels", i, "data/Ball.ms3d", texture))
      return false;
  }
  return true;
}

}  // namespace

// Must run before LoadModels, which treats a null slot as a failed load. Calling it again replaces
// the models and destroys the old ones.
void ConstructModels() {
  ForEachSlotInLoadOrder([](std::unique_ptr<Model>& slot) { slot = std::make_unique<Ms3dModel>(); });
}

bool WalkLoadList(const CatalogueVisitor& v) {
  if (!VisitSingles(v, {QV_SLOT(ballBackdropModel, "data/PickBall.ms3d"),
                        {&AssetCatalogue::titleBackdropModel, "titleBackdropModel",
                         "data/PickBall.ms3d", "picktitle.bmp"},
                        {&AssetCatalogue::optionsBackdropModel, "optionsBackdropModel",
                         "data/PickBall.ms3d", "options.bmp"},
                        {&AssetCatalogue::highScoreBackdropModel, "highScoreBackdropModel",
                         "data/PickBall.ms3d", "HighScores.bmp"}}))
    return false;

  // Four looks of one pin mesh; the null entry passes no override for pinModels[1].
  const char* const pinTextures[4] = {"woodgrainpin.bmp", nullptr, "neonpin1.bmp", "neonpin2.bmp"};
  for (int i = 0; i < 4; ++i)
    if (!Visit(v, assets.pinModels[i], "pinModels", i, "data/Pin.ms3d", pinTextures[i])) return false;

  if (!VisitSingles(v, {QV_SLOT(cursorPinModel, "data/MousePin.ms3d"),
                        QV_SLOT(pinPickerModel, "data/PinPicker.ms3d"),
                        QV_SLOT(pinPickerOpenModel, "data/PinPicker_Open.ms3d"),
                        QV_SLOT(pinPickerCaseModel, "data/PinPickerCase.ms3d"),
                        QV_SLOT(sweeperModel, "data/Sweeper.ms3d"),
                        QV_SLOT(sweeperBannerModel, "data/Sweeper_banner.ms3d"),
                        QV_SLOT(pinShadowModel, "data/PinShadow.ms3d"),
                        QV_SLOT(handModel, "data/HandInBall_hand.ms3d"),
                        QV_SLOT(handReleasedModel, "data/HandInBall_hand_done.ms3d"),
                        QV_SLOT(forearmModel, "data/HandInBall_forearm.ms3d"),
                        QV_SLOT(upperArmModel, "data/HandInBall_uparm.ms3d")}))
    return false;

  if (!ProbeBalls(v)) return false;
  // Without a ball the carousel would divide by zero; start-up refuses instead.
  game.ballAngleStep = game.ballCount > 0 ? 360.0f / static_cast<float>(game.ballCount) : 0.0f;
  // A visitor that sets continueWithoutBalls walks the rest of the list with an angle step of 0.
  // With balls, the step shares out the full circle: 8 balls give 45 degrees.
  if (game.ballCount == 0 && !v.continueWithoutBalls) return false;

  if (!VisitSingles(v, {QV_SLOT(gutterShadowModel, "data/GutterShadow.ms3d"),
                        QV_SLOT(ballShineModel, "data/BallShine.ms3d"),
                        QV_SLOT(ballShadowModel, "data/BallShadow.ms3d"),
                        QV_SLOT(aimArrowModel, "data/AimArrow.ms3d"),
                        QV_SLOT(aimArrowHeadModel, "data/AimArrowHead.ms3d"),
                        QV_SLOT(arrowBaseModel, "data/Arrow_Base.ms3d"),
                        QV_SLOT(arrowMidModel, "data/Arrow_Mid.ms3d"),
                        QV_SLOT(arrowHeadModel, "data/Arrow_Head.ms3d"),
                        QV_SLOT(powerBaseModel, "data/Power_Base.ms3d"),
                        QV_SLOT(powerSidesModel, "data/Power_Sides.ms3d"),
                        QV_SLOT(powerMeterModel, "data/Power_Meter.ms3d")}))
    return false;

  // Runs from Oil9 down to Oil0, yet each file goes into the slot of its own number, as the index
  // OilModelIndex returns selects the shade.
  for (int k = 9; k >= 0; --k) {
    char file[32];
    std::snprintf(file, sizeof file, "data/Oil%d.ms3d", k);
    if (!Visit(v, assets.oilModels[k], "oilModels", k, file, nullptr)) return false;
  }

  if (!VisitSingles(v, {QV_SLOT(laneModel, "data/Lane.ms3d"),
                        QV_SLOT(ceilingModel, "data/Ceiling.ms3d"),
                        QV_SLOT(rightWallModel, "data/RightWall.ms3d"),
                        QV_SLOT(leftWallModel, "data/LeftWall.ms3d"),
                        QV_SLOT(monitorScreenModel, "data/Monitor_screen.ms3d")}))
    return false;

  // The plates share one mesh and differ by texture, number00.bmp to number12.bmp. The score
  // monitor uses a digit directly as the index, so plates 0 to 9 must keep their places.
  for (int i = 0; i < 13; ++i) {
    char texture[32];
    std::snprintf(texture, sizeof texture, "number%02d.bmp", i);
    if (!Visit(v, assets.monitorNumberModels[i], "monitorNumberModels", i,
               "data/MonitorNumber0.ms3d", texture))
      return false;
  }

  return VisitSingles(v, {QV_SLOT(ballReturnModel, "data/BallReturn.ms3d"),
                          QV_SLOT(ballReturnShaderModel, "data/BallReturnShader.ms3d")});
}

#undef QV_SLOT

// False at the first model that fails, leaving the slots after it constructed but not loaded.
bool LoadModels() {
  CatalogueVisitor visitor;
  visitor.load = [](const CatalogueLoad& load) {
    return load.model && load.model->Load(load.fileName, load.textureOverride);
  };
  return WalkLoadList(visitor);
}

void LoadAllMaterialTextures() {
  AssetCatalogue& a = assets;
  // Skips null slots, but ball slots past ballCount hold constructed models that were not loaded,
  // and they get the call as well.
  auto give = [](std::unique_ptr<Model>& slot) {
    if (slot) slot->LoadMaterialTextures();
  };
  for (auto* slot : {&a.laneModel, &a.ceilingModel, &a.rightWallModel, &a.leftWallModel,
                     &a.monitorScreenModel})
    give(*slot);
  for (auto& slot : a.monitorNumberModels) give(slot);
  for (auto* slot : {&a.ballReturnModel, &a.ballReturnShaderModel, &a.handModel,
                     &a.handReleasedModel, &a.upperArmModel, &a.forearmModel})
    give(*slot);
  for (auto& slot : a.ballModels) give(slot);
  for (auto* slot : {&a.gutterShadowModel, &a.ballShineModel, &a.ballShadowModel,
                     &a.ballBackdropModel, &a.titleBackdropModel, &a.optionsBackdropModel,
                     &a.highScoreBackdropModel})
    give(*slot);
  for (auto& slot : a.pinModels) give(slot);
  for (auto* slot : {&a.cursorPinModel, &a.pinPickerModel, &a.pinPickerOpenModel,
                     &a.pinPickerCaseModel, &a.sweeperModel, &a.sweeperBannerModel,
                     &a.pinShadowModel, &a.aimArrowModel, &a.aimArrowHeadModel,
                     &a.arrowBaseModel, &a.arrowMidModel, &a.arrowHeadModel, &a.powerBaseModel,
                     &a.powerSidesModel, &a.powerMeterModel})
    give(*slot);
  for (int k = 9; k >= 0; --k) give(a.oilModels[k]);
}
