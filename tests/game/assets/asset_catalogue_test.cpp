/*
 * Checks the asset catalogue against a scratch set of model files and ball pictures: which models
 * are constructed, in what order they load, and where loading stops when a file is missing. The
 * fixture writes the files and constructs the models, a test adds or removes some, and then
 * LoadModels or the recording Walk runs the load list. Results are read from the global `assets`
 * and `game` as well as from the recorded loads and probes.
 */
#include "game/assets/asset_catalogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "game/shell/state/game_state.h"
#include "tests/support/asset_fixtures.h"
#include "tests/support/fifo_guard.h"

namespace {

std::string BallTexture(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "data/ball%04d.bmp", i);
  return name;
}

// A folder with every model file and `balls` ball textures.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Night Glow pin has a file of its own, as do the lighter pins and
    // the neighbours' standing rack.
    ASSERT_EQ(CatalogueModelFiles().size(), 48u);
    Ms3dFixture fixture;
    fixture.AddSquare(0, 0, 1, 1, 0);
    fixture.materials.resize(1);
    // The name stored in the model files differs from the override names, so a test can tell
    // whether an override replaced it: "own.bmp" survives where the load list gives none.
    fixture.materials[0].texture = "own.bmp";
    for (const std::string& file : CatalogueModelFiles()) WriteFile(file, fixture.Bytes());
    // The catalogue is global, so models loaded by an earlier test are dropped before the empty
    // ones are constructed.
    assets = AssetCatalogue{};
    ConstructModels();
  }
  void AddBalls(int from, int to) {
    // Real pictures: loading reads them even before any GL context exists.
    const std::vector<uint8_t> picture = WriteBmp(SixColourPicture(), BmpFormat{});
    // `to` is exclusive: AddBalls(0, 5) writes ball0000 to ball0004, and adding (6, 7) leaves
    // ball0005 as a gap.
    for (int i = from; i < to; ++i) WriteFile(BallTexture(i), picture);
  }

  // Loads as start-up does, noting each load and each probe.
  bool Walk() {
    loads.clear();
    probes.clear();
    CatalogueVisitor visitor;
    visitor.load = [this](const CatalogueLoad& load) {
      // A null override gives just the file name, otherwise the two are joined by a space, as in
      // "data/Ball.ms3d ball0000.bmp".
      std::string entry = std::string(load.fileName) + (load.textureOverride ? " " : "") +
                          (load.textureOverride ? load.textureOverride : "");
      // Noted before the load is tried, so after a failed walk `loads.back()` names the file that
      // failed.
      loads.push_back(entry);
      // The real load's result goes back to the walk, which is how a missing file ends it early.
      return load.model->Load(load.fileName, load.textureOverride);
    };
    visitor.probed = [this](const char* path, bool) { probes.push_back(path); };
    return WalkLoadList(visitor);
  }

  // The fixture's single square makes one mesh, while a model that is constructed but not loaded
  // has none, so a count of 1 tells the two apart.
  static bool Loaded(const std::unique_ptr<Model>& slot) { return slot && slot->meshCount == 1; }

  // Without a context, a texture that was read still yields 0.
  static void ExpectUntextured(const std::unique_ptr<Model>& slot) {
    ASSERT_TRUE(Loaded(slot));
    EXPECT_EQ(slot->materials[0].texture, 0u);
  }

  TempFolder folder;
  std::vector<std::string> loads, probes;
};

TEST_F(CatalogueTest, ConstructsEveryObjectEmpty) {
  int constructed = 0;
  const AssetCatalogue& a = assets;
  auto count = [&](const std::unique_ptr<Model>& slot) {
    constructed += slot != nullptr;
    EXPECT_TRUE(slot && slot->meshCount == 0);
  };
  // These 33 slots and the two single ones below make 35 of the 102. The five arrays hold the
  // other 67, which fits 4 pins, 36 balls, 10 oils, 13 monitor numbers and 4 far pins.
  for (auto* slot : {&a.ballBackdropModel, &a.titleBackdropModel, &a.optionsBackdropModel,
                     &a.highScoreBackdropModel, &a.cursorPinModel, &a.pinPickerModel,
                     &a.pinPickerOpenModel, &a.pinPickerCaseModel, &a.sweeperModel,
                     &a.sweeperBannerModel, &a.pinShadowModel, &a.handModel,
                     &a.handReleasedModel, &a.forearmModel, &a.upperArmModel,
                     &a.gutterShadowModel, &a.ballShineModel, &a.ballShadowModel,
                     &a.aimArrowModel, &a.aimArrowHeadModel, &a.arrowBaseModel, &a.arrowMidModel,
                     &a.arrowHeadModel, &a.powerBaseModel, &a.powerSidesModel,
                     &a.powerMeterModel, &a.laneModel, &a.ceilingModel, &a.rightWallModel,
                     &a.leftWallModel, &a.monitorScreenModel, &a.ballReturnModel,
                     &a.ballReturnShaderModel})
    count(*slot);
  for (auto& slot : a.pinModels) count(slot);
  for (auto& slot : a.ballModels) count(slot);
  for (auto& slot : a.oilModels) count(slot);
  for (auto& slot : a.monitorNumberModels) count(slot);
  count(a.pinShadowFarModel);
  count(a.standingRackModel);
  for (auto& slot : a.pinFarModels) count(slot);
  EXPECT_EQ(constructed, 102);
}

TEST_F(CatalogueTest, LoadsInStartUpOrderWithOverrides) {
  // Two balls are enough to show that they load one after the other between the arm and the gutter
  // shadow.
  AddBalls(0, 2);
  ASSERT_TRUE(Walk());
  std::vector<std::string> expected = {
      "data/PickBall.ms3d", "data/PickBall.ms3d picktitle.bmp", "data/PickBall.ms3d options.bmp",
      "data/PickBall.ms3d HighScores.bmp", "data/Pin.ms3d woodgrainpin.bmp", "data/Pin.ms3d",
      "data/Pin.ms3d neonpin1.bmp", "data/NightGlowPin.ms3d neonpin2.bmp"};
  for (const char* name : {"MousePin", "PinPicker", "PinPicker_Open", "PinPickerCase", "Sweeper",
                           "Sweeper_banner", "PinShadow", "HandInBall_hand",
                           "HandInBall_hand_done", "HandInBall_forearm", "HandInBall_uparm"})
    expected.push_back(std::string("data/") + name + ".ms3d");
  expected.push_back("data/Ball.ms3d ball0000.bmp");
  expected.push_back("data/Ball.ms3d ball0001.bmp");
  for (const char* name : {"GutterShadow", "BallShine", "BallShadow", "AimArrow", "AimArrowHead",
                           "Arrow_Base", "Arrow_Mid", "Arrow_Head", "Power_Base", "Power_Sides",
                           "Power_Meter", "Oil9", "Oil8", "Oil7", "Oil6", "Oil5", "Oil4", "Oil3",
                           "Oil2", "Oil1", "Oil0", "Lane", "Ceiling", "RightWall", "LeftWall",
                           "Monitor_screen"})
    expected.push_back(std::string("data/") + name + ".ms3d");
  // All thirteen number models come from the same file and differ only in the override, number00
  // to number12.
  for (int i = 0; i < 13; ++i) {
    char entry[64];
    std::snprintf(entry, sizeof entry, "data/MonitorNumber0.ms3d number%02d.bmp", i);
    expected.push_back(entry);
  }
  expected.push_back("data/BallReturn.ms3d");
  expected.push_back("data/BallReturnShader.ms3d");
  for (const char* far : {"data/PinFar.ms3d woodgrainpin.bmp", "data/PinFar.ms3d",
                          "data/PinFar.ms3d neonpin1.bmp", "data/NightGlowPinFar.ms3d neonpin2.bmp",
                          "data/PinShadowFar.ms3d", "data/StandingRack.ms3d"})
    expected.push_back(far);
  // The lists are compared whole, so a swapped, repeated or extra load fails too.
  EXPECT_EQ(loads, expected);
  // The second pin loads without an override and keeps the file's own texture name; the other two
  // show the override in its place.
  EXPECT_STREQ(assets.pinModels[1]->materials[0].textureFileName.get(), "own.bmp");
  EXPECT_STREQ(assets.monitorNumberModels[7]->materials[0].textureFileName.get(), "number07.bmp");
  EXPECT_STREQ(assets.ballModels[1]->materials[0].textureFileName.get(), "ball0001.bmp");
}

TEST_F(CatalogueTest, BallProbeStopsAtTheFirstGap) {
  AddBalls(0, 5);
  AddBalls(6, 7);
  ASSERT_TRUE(LoadModels());
  EXPECT_EQ(game.ballCount, 5);
  // The step is a full turn shared among the balls: 360 / 5 = 72.
  EXPECT_EQ(game.ballAngleStep, 72.0f);
  ExpectUntextured(assets.ballModels[4]);
  EXPECT_FALSE(Loaded(assets.ballModels[5]));
  EXPECT_FALSE(Loaded(assets.ballModels[6]));
  ASSERT_TRUE(Walk());
  // Five hits and the miss on ball0005 that ends the probe.
  EXPECT_EQ(probes.size(), 6u);
  EXPECT_EQ(probes.back(), BallTexture(5));  // ball0006 is never looked at
}

TEST_F(CatalogueTest, BallProbeCountsAFifoWithoutWaitingOnIt) {
  AddBalls(0, 1);
  // Opening a FIFO for reading normally blocks until a writer appears, so a plain open here would
  // hang start-up.
  ASSERT_EQ(mkfifo(BallTexture(1).c_str(), 0644), 0);
  MessageRecorder messages;
  bool loaded = false;
  EXPECT_TRUE(ReturnsWithoutWaitingOn(BallTexture(1).c_str(), [&] { loaded = LoadModels(); }));
  // A picture that cannot be read costs a message, not the load: the walk still succeeds.
  EXPECT_TRUE(loaded);
  EXPECT_EQ(game.ballCount, 2);  // there, as a folder of that name would be
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Failed to open DIB file data/ball0001.bmp.\n"});
}

TEST_F(CatalogueTest, AtMostThirtySixBalls) {
  // One file more than the limit, ball0000 to ball0036. The last must be neither counted nor
  // probed, and 360 / 36 gives a step of 10.
  AddBalls(0, 37);
  ASSERT_TRUE(Walk());
  EXPECT_EQ(game.ballCount, 36);
  EXPECT_EQ(game.ballAngleStep, 10.0f);
  EXPECT_EQ(probes.size(), 36u);
  EXPECT_EQ(probes.back(), BallTexture(35));
  EXPECT_TRUE(Loaded(assets.ballModels[35]));
}

TEST_F(CatalogueTest, MissingBallModelStopsDuringTheProbe) {
  AddBalls(0, 3);
  std::filesystem::remove("data/Ball.ms3d");
  EXPECT_FALSE(Walk());
  EXPECT_EQ(loads.back(), "data/Ball.ms3d ball0000.bmp");
  // One probe and then the failed load: a ball's model is loaded before the next ball's texture is
  // looked for.
  EXPECT_EQ(probes, std::vector<std::string>{BallTexture(0)});
  EXPECT_TRUE(Loaded(assets.upperArmModel));
  EXPECT_FALSE(Loaded(assets.gutterShadowModel));
}

TEST_F(CatalogueTest, NoBallTextureRefusesWithoutOpeningTheBallModel) {
  // With the model file gone as well, an attempt to load it would show up as the last entry in
  // `loads`; the last entry is the arm before it instead.
  std::filesystem::remove("data/Ball.ms3d");
  EXPECT_FALSE(Walk());
  EXPECT_EQ(game.ballCount, 0);
  // With no balls the step is 0, not the outcome of dividing by zero.
  EXPECT_EQ(game.ballAngleStep, 0.0f);
  EXPECT_EQ(loads.back(), "data/HandInBall_uparm.ms3d");
  EXPECT_FALSE(Loaded(assets.gutterShadowModel));
}

TEST_F(CatalogueTest, MissingOilModelStopsAfterTheOnesBeforeIt) {
  AddBalls(0, 1);
  std::filesystem::remove("data/Oil3.ms3d");
  EXPECT_FALSE(LoadModels());
  // Oils load from 9 down to 0, so losing Oil3 leaves 9 to 4 loaded, and 3 to 0 and the lane after
  // them empty.
  for (int k = 9; k >= 4; --k) EXPECT_TRUE(Loaded(assets.oilModels[k])) << k;
  for (int k = 3; k >= 0; --k) EXPECT_FALSE(Loaded(assets.oilModels[k])) << k;
  EXPECT_FALSE(Loaded(assets.laneModel));
}

}  // namespace
