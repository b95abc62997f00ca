// What the lane scene draws for the state it is given, counted through the
// model draw hook on hand-made empty models.
#include <gtest/gtest.h>

#include <cmath>

#include "game/render/lane_scene.h"
#include "game/render/oil_map.h"
#include "tests/support/render_support.h"

namespace {

using V = DrawVariant;

// Each test fills frameView by hand, calls one or more drawing functions, then asks the recorder
// how many times a catalogue model was drawn, in which variant and under which modelview. The
// fixture resets the drawing state, fills the catalogue and sets the GL baseline before each test,
// so a test sets only the fields it is about. The recorder keeps adding up draws until it is
// cleared, so tests that loop over rows clear it before each one. Positions are read from elements
// 12, 13 and 14 of the column-major modelview, its x, y and z translation.
class LaneSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    FillCatalogueWithEmptyModels();
    SetBaselineGlState(64, 64);
  }
  // Built with the fixture, so a GL context exists before SetUp makes its GL calls.
  HeadlessGl gl{64, 64};
  DrawRecorder recorder;
};

// One detail level and the number of draws expected of each model at that level.
struct DetailRow {
  int16_t detail;
  int lanes, ceilings, ballReturns, shadings, rightWalls, leftWalls;
};

// Each level keeps what the one below drew. Level 1 adds three neighbour lanes, level 2 a ball
// return with its shading for each of those, and level 3 the ceilings and both side walls.
TEST_F(LaneSceneTest, LaneSetFollowsTheDetailLevel) {
  const DetailRow rows[] = {
      {0, 1, 0, 1, 1, 0, 0},
      {1, 4, 0, 1, 1, 0, 0},
      {2, 4, 0, 4, 4, 0, 0},
      {3, 4, 4, 4, 4, 1, 1},
  };
  for (const DetailRow& row : rows) {
    SCOPED_TRACE(row.detail);
    // Without this the rows would add up: level 1 would count 5 lanes, its own 4 and the one from
    // level 0.
    recorder.Clear();
    frameView.laneDetail = row.detail;
    DrawLaneSet(frameView);
    EXPECT_EQ(recorder.Count(assets.laneModel, V::Plain), row.lanes);
    EXPECT_EQ(recorder.Count(assets.ceilingModel, V::Plain), row.ceilings);
    EXPECT_EQ(recorder.Count(assets.ballReturnModel, V::Plain), row.ballReturns);
    EXPECT_EQ(recorder.Count(assets.ballReturnShaderModel, V::AlphaScaled), row.shadings);
    EXPECT_EQ(recorder.Count(assets.rightWallModel), row.rightWalls);
    EXPECT_EQ(recorder.Count(assets.leftWallModel), row.leftWalls);
  }
}

TEST_F(LaneSceneTest, NeighbourLanesAndWallsSitOnTheLaneSpacing) {
  frameView.laneDetail = 3;
  DrawLaneSet(frameView);
  std::vector<float> laneXs;
  for (const DrawRecord& r : recorder.Of(assets.laneModel)) {
    laneXs.push_back(r.modelview[12]);
    EXPECT_NEAR(r.modelview[13], -0.2f, 1e-5f);
  }
  // Comparing whole vectors fixes the drawing order too: the played lane, two to the right, then
  // one to the left, 132 apart.
  EXPECT_EQ(laneXs, (std::vector<float>{0, 132, 264, -132}));
  // Each wall stands one spacing beyond the outermost lane on its side: 264 + 132 = 396 on the
  // right, -132 - 132 = -264 on the left.
  EXPECT_FLOAT_EQ(recorder.Of(assets.rightWallModel)[0].modelview[12], 396);
  EXPECT_FLOAT_EQ(recorder.Of(assets.leftWallModel)[0].modelview[12], -264);
}

// Expected draws of the closed and the open picker; both are 0 when no deck is drawn.
struct DeckRow {
  int16_t returnStage;
  float timer;
  int closed, open;
};

// With the return running, the pickers are open at timers 0 and 1, closed from 2 to 1499.5, open
// again at 1500 and gone at 1501. At return stage 0 even a timer of 500 draws nothing.
TEST_F(LaneSceneTest, PinsetterDeckPickerByTimer) {
  const DeckRow rows[] = {
      {0, 500, 0, 0}, {1, 0, 0, 10}, {1, 1, 0, 10}, {1, 2, 10, 0},
      {1, 1499.5f, 10, 0}, {1, 1500, 0, 10}, {1, 1501, 0, 0},
  };
  for (const DeckRow& row : rows) {
    SCOPED_TRACE(row.timer);
    recorder.Clear();
    frameView.ballReturnStage = row.returnStage;
    frameView.deckTimer = row.timer;
    DrawPinsetterDeck(frameView);
    EXPECT_EQ(recorder.Count(assets.pinPickerModel), row.closed);
    EXPECT_EQ(recorder.Count(assets.pinPickerOpenModel), row.open);
    // The case is drawn 7 times, not once per picker, whether the pickers are open or closed.
    EXPECT_EQ(recorder.Count(assets.pinPickerCaseModel), row.closed + row.open > 0 ? 7 : 0);
  }
}

TEST_F(LaneSceneTest, DeckPickersStandOverTheirSpotsAtDeckHeight) {
  frameView.ballReturnStage = 1;
  // Inside the closed range, so the ten draws land on pinPickerModel.
  frameView.deckTimer = 700;
  for (int i = 0; i < 10; ++i) {
    frameView.drawnDeckSpots[i][0] = kPinSpots[i][0];
    frameView.drawnDeckSpots[i][1] = kPinSpots[i][1];
    // A deck spot holds x, the distance along the lane, then height. The GL wants height second,
    // so entry 2 comes back in element 13 and entry 1 in element 14.
    frameView.drawnDeckSpots[i][2] = 29;
  }
  DrawPinsetterDeck(frameView);
  const std::vector<DrawRecord> pickers = recorder.Of(assets.pinPickerModel);
  ASSERT_EQ(pickers.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_FLOAT_EQ(pickers[i].modelview[12], kPinSpots[i][0]);
    EXPECT_FLOAT_EQ(pickers[i].modelview[13], 29);
    EXPECT_FLOAT_EQ(pickers[i].modelview[14], kPinSpots[i][1]);
  }
}

TEST_F(LaneSceneTest, SweeperOnlyDuringItsFirstStages) {
  // Held at 1 throughout, so the sweeper's own stage is all that varies.
  frameView.ballReturnStage = 1;
  for (int16_t stage : {0, 1, 2, 3}) {
    recorder.Clear();
    frameView.sweeperStage = stage;
    DrawSweeper(frameView);
    EXPECT_EQ(recorder.Count(assets.sweeperModel), stage < 2 ? 1 : 0);
    EXPECT_EQ(recorder.Count(assets.sweeperBannerModel), stage < 2 ? 1 : 0);
  }
}

// The index is the largest k for which v is strictly above k / 10: 0.55 gives 5, while 0.9 is not
// above 0.9 and gives 8. Zero and negative oil give -1, no model, and so does NaN, for which each
// comparison is false.
TEST(OilModelIndex, ThresholdsAreStrictDecimalConstants) {
  const struct {
    float v;
    int k;
  } rows[] = {{0.9f, 8}, {0.05f, 0}, {0, -1}, {-0.3f, -1}, {std::nanf(""), -1},
              {1.0f, 9}, {0.55f, 5}, {0.81f, 8}, {1e-6f, 0}};
  for (const auto& row : rows) EXPECT_EQ(OilModelIndex(row.v), row.k) << row.v;
}

TEST_F(LaneSceneTest, OilMapDrawsOneSquarePerOiledCellOnlyInOilViews) {
  // The counts below need the path that draws one model for each oiled cell.
  SetOilMapPath(OilMapPath::Literal);
  frameView.laneOil[0] = 0.9f;
  frameView.laneOil[43] = 0.05f;
  frameView.laneOil[44] = 0;
  for (int16_t view : {0, 1, 2}) {
    SCOPED_TRACE(view);
    recorder.Clear();
    frameView.cameraView = view;
    DrawLaneScene(frameView);
    const int expected = view == 0 ? 0 : 1;
    EXPECT_EQ(recorder.Count(assets.oilModels[8]), expected);
    EXPECT_EQ(recorder.Count(assets.oilModels[0]), expected);
    int squares = 0;
    for (const auto& oil : assets.oilModels) squares += recorder.Count(oil);
    // The total over all shades shows that cell 44, with zero oil, drew no square of another
    // shade.
    EXPECT_EQ(squares, 2 * expected);
  }
  // Cell 43 is column 1 of row 1.
  const DrawRecord cell = recorder.Of(assets.oilModels[0])[0];
  // A row has 42 cells, so 43 = 1 x 42 + 1. Its x is the column less 21, here -20, and its z the
  // row plus 21, here 22.
  EXPECT_FLOAT_EQ(cell.modelview[12], 1 - 21);
  EXPECT_FLOAT_EQ(cell.modelview[14], 1 + 21);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  SetOilMapPath(OilMapPath::Batched);
}

// A pin down in the pit is still drawn but casts no shadow, so two pins give one shadow.
TEST_F(LaneSceneTest, PinsAndShadowsByPlayAndPitDepth) {
  frameView.pinStyle = 2;
  for (Pin& pin : frameView.drawnPins) pin.inPlay = 0;
  frameView.drawnPins[0] = Pin{};
  frameView.drawnPins[0].inPlay = 1;
  frameView.drawnPins[0].z = 7.5f;
  frameView.drawnPins[1].inPlay = 1;
  frameView.drawnPins[1].z = 7.5f;
  frameView.drawnPins[1].pitDepth = -10;
  frameView.drawnPins[1].x = -6;
  frameView.drawnPins[1].y = -8;
  DrawPinShadows(frameView);
  DrawPins(frameView);
  EXPECT_EQ(recorder.Count(assets.pinShadowModel, V::Silhouette), 1);
  const std::vector<DrawRecord> pins = recorder.Of(assets.pinModels[2]);
  ASSERT_EQ(pins.size(), 2u);
  EXPECT_FLOAT_EQ(pins[1].modelview[12], -6);
  // The pit depth is added to the pin's height: 7.5 - 10 = -2.5.
  EXPECT_FLOAT_EQ(pins[1].modelview[13], -2.5f);
  EXPECT_FLOAT_EQ(pins[1].modelview[14], -8);
}

// A pin far down the view, drawn small, takes the lighter pin and shadow of its
// style; one near the eye the full ones.
TEST_F(LaneSceneTest, PinsDrawnSmallTakeTheLighterModels) {
  frameView.pinStyle = 3;
  for (Pin& pin : frameView.drawnPins) pin.inPlay = 0;
  frameView.drawnPins[0].inPlay = 1;
  frameView.drawnPins[0].z = 7.5f;
  // A pin's y becomes the GL's z, and the eye looks down -z, so this pin is 3000 ahead and the
  // next one 20.
  frameView.drawnPins[0].y = -3000;
  frameView.drawnPins[1].inPlay = 1;
  frameView.drawnPins[1].z = 7.5f;
  frameView.drawnPins[1].y = -20;
  DrawPinShadows(frameView);
  DrawPins(frameView);
  EXPECT_EQ(recorder.Count(assets.pinFarModels[3], V::Plain), 1);
  EXPECT_EQ(recorder.Count(assets.pinModels[3], V::Plain), 1);
  // The shadow follows the same choice as its pin, so each shadow model is drawn once.
  EXPECT_EQ(recorder.Count(assets.pinShadowFarModel, V::Silhouette), 1);
  EXPECT_EQ(recorder.Count(assets.pinShadowModel, V::Silhouette), 1);
  EXPECT_FLOAT_EQ(recorder.Of(assets.pinFarModels[3])[0].modelview[14], -3000);
}

// Both values index model arrays, so unclamped they would read outside them. Style 9 becomes 3 and
// ball -4 becomes 0.
TEST_F(LaneSceneTest, OutOfRangeStyleAndBallIndexAreClamped) {
  frameView.pinStyle = 9;
  frameView.ballIndex = -4;
  frameView.drawnPins[0].inPlay = 1;
  // Hold state 0 is the ball on the rack, which DrawRackBall draws.
  frameView.drawnBallHoldState = 0;
  DrawPins(frameView);
  DrawRackBall(frameView);
  EXPECT_EQ(recorder.Count(assets.pinModels[3]), 1);
  EXPECT_EQ(recorder.Count(assets.ballModels[0]), 1);
}

// A ball's height and place, and the shadows expected under it.
struct BallRow {
  float height, y;
  int16_t returnStage;
  int gutterShadows, ballShadows;
};

// The gutter shadow shows at heights up to 2.1 but not at 2.25, the lane shadow from 2 up, so at 2
// and 2.1 both are drawn. Neither shows at y -38 or once the ball return has started, yet the ball
// and its shine are drawn in each row.
TEST_F(LaneSceneTest, LaneBallShadowsByHeightAndPlace) {
  const BallRow rows[] = {
      {2.1f, 400, 0, 1, 1}, {4, 400, 0, 0, 1}, {1, 400, 0, 1, 0},
      {2.25f, 400, 0, 0, 1}, {2, 400, 0, 1, 1}, {4, -38, 0, 0, 0}, {1, 400, 1, 0, 0},
  };
  frameView.ballIndex = 3;
  frameView.drawnBallHoldState = 2;
  frameView.drawnBallX = -22;
  for (const BallRow& row : rows) {
    SCOPED_TRACE(row.height);
    recorder.Clear();
    frameView.drawnBallHeight = row.height;
    frameView.drawnBallY = row.y;
    frameView.ballReturnStage = row.returnStage;
    DrawLaneBall(frameView);
    EXPECT_EQ(recorder.Count(assets.gutterShadowModel, V::Silhouette), row.gutterShadows);
    EXPECT_EQ(recorder.Count(assets.ballShadowModel, V::Silhouette), row.ballShadows);
    EXPECT_EQ(recorder.Count(assets.ballModels[3], V::Plain), 1);
    EXPECT_EQ(recorder.Count(assets.ballShineModel, V::Additive), 1);
  }
  recorder.Clear();
  frameView.drawnBallHeight = 1;
  frameView.drawnBallY = 400;
  frameView.ballReturnStage = 0;
  DrawLaneBall(frameView);
  // The gutter shadow lies at -25.5, not directly under the ball's x of -22.
  EXPECT_FLOAT_EQ(recorder.Of(assets.gutterShadowModel)[0].modelview[12], -25.5f);
}

TEST_F(LaneSceneTest, HeldBallIsLeftToTheArm) {
  frameView.drawnBallHoldState = 1;
  DrawLaneScene(frameView);
  // Checking each ball model keeps the result independent of ballIndex.
  for (const auto& ball : assets.ballModels) EXPECT_EQ(recorder.Count(ball), 0);
  EXPECT_EQ(recorder.Count(assets.ballShineModel), 0);
}

// The state switches on many parts at once: full detail, closed pickers, an oil view, a rolling
// ball and leaning pins, each with its own transforms to undo.
TEST_F(LaneSceneTest, SceneLeavesTheModelviewAsItFoundIt) {
  frameView.laneDetail = 3;
  frameView.ballReturnStage = 1;
  frameView.deckTimer = 600;
  frameView.cameraView = 2;
  frameView.laneOil[100] = 0.5f;
  frameView.drawnBallHoldState = 2;
  frameView.drawnBallX = 12;
  frameView.drawnBallY = 300;
  frameView.drawnBallHeight = 2.1f;
  frameView.drawnBallRollAngle = 1234;
  frameView.drawnWristAngle = 40;
  for (int i = 0; i < 10; ++i) {
    frameView.drawnPins[i].inPlay = 1;
    frameView.drawnPins[i].x = kPinSpots[i][0];
    frameView.drawnPins[i].y = kPinSpots[i][1];
    frameView.drawnPins[i].z = 7.5f;
    frameView.drawnPins[i].tilt = 33;
    frameView.drawnPins[i].leanDir = 71;
    frameView.drawnPins[i].yaw = 50;
  }
  // The start is not the identity, so drawing code that reset the matrix instead of restoring it
  // would be caught.
  glLoadIdentity();
  glTranslatef(3, -50, -900);
  float before[16], after[16];
  CurrentModelview(before);
  const int depth = StackDepth(GL_MODELVIEW_STACK_DEPTH);
  DrawLaneScene(frameView);
  CurrentModelview(after);
  // The tolerance leaves room for float rounding where a move is undone by its opposite.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(after[i], before[i], 1e-3f) << i;
  // A push without its pop could still leave an equal matrix on top, so the stack depth is
  // compared as well.
  EXPECT_EQ(StackDepth(GL_MODELVIEW_STACK_DEPTH), depth);
}

}  // namespace
