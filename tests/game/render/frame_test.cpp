// The frame: which camera the view keys pick, the snapshot, menu frames
// keeping the game's copies, and the state a whole in-game frame hands back.
#include <gtest/gtest.h>

#include "game/render/frame.h"
#include "tests/support/render_support.h"

namespace {

// Camera tests fill frameView and call the draw code directly. The others fill game and go through
// DrawFrame, which takes its own snapshot, so values written to frameView wouldn't be a fair input
// there.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    FillCatalogueWithEmptyModels();
    SetBaselineGlState(64, 64);
  }
  HeadlessGl gl{64, 64};
};

// The eye position of a modelview matrix M = [R t]: -R^T t.
void EyeOf(const float m[16], float eye[3]) {
  // Column i of R is row i of its transpose, hence the m[4 * i] steps. With no rotation and t =
  // (0, -40, -841) the eye comes out at (0, 40, 841).
  for (int i = 0; i < 3; ++i)
    eye[i] = -(m[4 * i] * m[12] + m[4 * i + 1] * m[13] + m[4 * i + 2] * m[14]);
}

struct CameraRow {
  int16_t pinView, cameraView;
  float eye[3];
};

// The camera the frame view's keys pick puts the eye where the row says.
void ExpectEyeAt(const CameraRow& row) {
  SCOPED_TRACE(testing::Message() << row.pinView << "/" << row.cameraView);
  frameView.pinViewHeld = row.pinView;
  frameView.cameraView = row.cameraView;
  PlaceInGameCamera(frameView);
  float m[16], eye[3];
  CurrentModelview(m);
  EyeOf(m, eye);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(eye[i], row.eye[i], 1e-2f);
}

TEST_F(FrameTest, ViewKeysPickTheCamera) {
  frameView.drawnCameraX = 5;
  frameView.drawnCameraHeight = 50;
  frameView.drawnCameraY = 1054;
  const CameraRow rows[] = {
      {1, 0, {0, 80, 0}},   {1, 1, {0, 80, 0}},  {1, 2, {0, 80, 0}},    {0, 1, {0, 40, 841}},
      {0, 0, {5, 50, 1054}}, {0, 2, {0, 900, 380}}, {0, 7, {0, 900, 380}},
  };
  for (const CameraRow& row : rows) ExpectEyeAt(row);
}

// A replay's camera beside the deck stands in for the follow camera only: a
// view key held in the replayed ball still picks its own view.
TEST_F(FrameTest, ReplayDeckCameraTakesTheFollowCamerasPlace) {
  frameView.drawnCameraX = 5;
  frameView.drawnCameraHeight = 50;
  frameView.drawnCameraY = 1054;
  frameView.replayShow = {1, 1};
  const CameraRow rows[] = {{0, 0, {-26, 26, -50}}, {1, 0, {0, 80, 0}}, {0, 1, {0, 40, 841}}};
  for (const CameraRow& row : rows) ExpectEyeAt(row);
  frameView.replayShow = {};
}

// The caption is one more overlay: it hands back the matrices and the depth
// test as it found them, and the frame view carries it from the game.
TEST_F(FrameTest, ReplayCaptionHandsBackTheBaselineState) {
  game.screenMode = InGame;
  game.replayShow = {1, 1};
  const int modelviewDepth = StackDepth(GL_MODELVIEW_STACK_DEPTH);
  const int projectionDepth = StackDepth(GL_PROJECTION_STACK_DEPTH);
  EXPECT_EQ(DrawFrame(), 1);
  EXPECT_EQ(LastFrameView().replayShow.caption, 1);
  EXPECT_EQ(LastFrameView().replayShow.deckCamera, 1);
  EXPECT_EQ(StackDepth(GL_MODELVIEW_STACK_DEPTH), modelviewDepth);
  EXPECT_EQ(StackDepth(GL_PROJECTION_STACK_DEPTH), projectionDepth);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  game.replayShow = {};
}

TEST_F(FrameTest, SnapshotCopiesTheDrawnValues) {
  GameState& s = game;
  s.screenMode = InGame;
  s.ballX = 3.5f;
  s.ballY = 400;
  s.ballHoldState = 2;
  s.throwStage = 4;
  s.wristAngle = 66;
  s.scoreSheetSlide = 150;
  s.returnBallY = 700;
  s.deckSpots[9][2] = 12;
  s.pins[4].tilt = 45;
  s.pins[4].inPlay = 1;
  // Set so that copying the whole pin, rather than its drawn fields, shows up in the last check.
  s.pins[4].knocked = 1;
  DrawFrame();
  const FrameView& c = LastFrameView();
  EXPECT_FLOAT_EQ(c.drawnBallX, 3.5f);
  EXPECT_FLOAT_EQ(c.drawnBallY, 400);
  EXPECT_EQ(c.drawnBallHoldState, 2);
  EXPECT_EQ(c.drawnThrowStage, 4);
  EXPECT_FLOAT_EQ(c.drawnWristAngle, 66);
  EXPECT_FLOAT_EQ(c.drawnScoreSheetSlide, 150);
  EXPECT_FLOAT_EQ(c.drawnReturnBallY, 700);
  EXPECT_FLOAT_EQ(c.drawnDeckSpots[9][2], 12);
  EXPECT_FLOAT_EQ(c.drawnPins[4].tilt, 45);
  EXPECT_EQ(c.drawnPins[4].inPlay, 1);
  EXPECT_EQ(c.drawnPins[4].knocked, 0);  // not a drawn field
}

TEST_F(FrameTest, MenuFramesKeepTheGameCopiesAndTakeTheCursor) {
  game.screenMode = InGame;
  game.ballX = 9;
  DrawFrame();
  // The first frame stored a ball x of 9. This menu frame must leave it there although game now
  // says -4, yet still take the cursor values.
  game.screenMode = TitleMenu;
  game.ballX = -4;
  game.cursorX = 100;
  game.cursorSpin = 30;
  DrawFrame();
  EXPECT_FLOAT_EQ(LastFrameView().drawnBallX, 9);
  EXPECT_FLOAT_EQ(LastFrameView().drawnCursorX, 100);
  EXPECT_FLOAT_EQ(LastFrameView().drawnCursorSpin, 30);
}

TEST_F(FrameTest, ScoreMonitorOnlyBelowASlideOf200) {
  DrawRecorder recorder;
  game.screenMode = InGame;
  // Both values are exact in a float, so the pair pins the limit as strict: 200 hides the monitor
  // and 199.75 shows it.
  for (float slide : {200.0f, 199.75f}) {
    recorder.Clear();
    game.scoreSheetSlide = slide;
    DrawFrame();
    EXPECT_EQ(recorder.Count(assets.monitorScreenModel), slide < 200 ? 1 : 0) << slide;
  }
}

TEST_F(FrameTest, InGameFrameHandsBackTheBaselineState) {
  GameState& s = game;
  s.screenMode = InGame;
  // The values from here on switch on as many branches as one frame can hold: score sheet, held
  // ball, power aids, deck pickers and an oiled cell in an oil view. Each may change GL state that
  // has to come back.
  s.gameOver = 1;
  s.scoreSheetSlide = 0;
  s.throwStage = 2;
  s.ballHoldState = 1;
  s.ballReturnStage = 1;
  s.deckTimer = 800;
  s.cameraView = 1;
  s.laneOil[5] = 0.7f;
  // Read before the frame, so a push without its pop, or the reverse, shows as a changed depth.
  const int modelviewDepth = StackDepth(GL_MODELVIEW_STACK_DEPTH);
  const int projectionDepth = StackDepth(GL_PROJECTION_STACK_DEPTH);
  EXPECT_EQ(DrawFrame(), 1);
  EXPECT_EQ(StackDepth(GL_MODELVIEW_STACK_DEPTH), modelviewDepth);
  EXPECT_EQ(StackDepth(GL_PROJECTION_STACK_DEPTH), projectionDepth);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The shadows and the gloss change state the rest of the game never sets;
// an in-game frame puts all of it back before the menus or the next frame.
TEST_F(FrameTest, InGameFrameLeavesNoShadowOrGlossStateBehind) {
  game.screenMode = InGame;
  game.ballHoldState = 1;
  game.scoreSheetSlide = 0;
  DrawFrame();
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  // Each variable starts at the opposite of what is expected, here and for the two integers below,
  // so a query that writes nothing can't pass.
  GLboolean depthWrites = GL_FALSE, colourWrites[4] = {};
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  glGetBooleanv(GL_COLOR_WRITEMASK, colourWrites);
  EXPECT_TRUE(depthWrites);
  for (GLboolean on : colourWrites) EXPECT_TRUE(on);
  GLint stencilWrites = 0, localViewer = 1;
  glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilWrites);
  glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &localViewer);
  // Only the low eight bits are compared, so a mask of all ones passes whatever its width.
  EXPECT_EQ(stencilWrites & 0xFF, 0xFF);
  EXPECT_EQ(localViewer, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
