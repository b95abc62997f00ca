#include "game/render/frame.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "game/assets/outline_text.h"
#include "game/menus/draw/menu_drawing.h"
#include "game/render/aiming_aids.h"
#include "game/render/bowler_arm.h"
#include "game/render/lane_scene.h"
#include "game/shell/state/frame_view.h"
#include "game/render/score_monitor.h"

namespace {

// Only the fields the drawing reads; the rest of a drawn pin keeps its value.
void CopyPin(const Pin& from, Pin& to) {
  to.x = from.x;
  to.y = from.y;
  to.z = from.z;
  to.yaw = from.yaw;
  to.tilt = from.tilt;
  to.tiltRate = from.tiltRate;
  to.leanDir = from.leanDir;
  to.leanDirRate = from.leanDirRate;
  to.inPlay = from.inPlay;
  to.pitDepth = from.pitDepth;
  to.vz = from.vz;
}

void DrawGameComplete() {
  const float along = copies.drawnBallY;
  glTranslatef(0, 0, along);
  PrintOutlineText(1, 1, 0, 65, 15, 0, "Game Complete");
  glTranslatef(0, 0, -along);
}

void DrawAimingAidsAtBall() {
  const float x = copies.drawnBallX, y = copies.drawnBallY;
  glTranslatef(x, 0, y);
  DrawAimingAids();
  glTranslatef(-x, 0, -y);
}

}  // namespace

void TakeInGameSnapshot() {
  const GameState& s = frameView;
  RenderCopies& c = copies;
  c.drawnCameraX = s.cameraX;
  c.drawnCameraHeight = s.cameraHeight;
  c.drawnCameraY = s.cameraY;
  c.drawnScoreSheetSlide = s.scoreSheetSlide;
  for (int i = 0; i < 10; ++i) CopyPin(s.pins[i], c.drawnPins[i]);
  for (int i = 0; i < 10; ++i)
    for (int k = 0; k < 3; ++k) c.drawnDeckSpots[i][k] = s.deckSpots[i][k];
  c.drawnBallX = s.ballX;
  c.drawnBallY = s.ballY;
  c.drawnBallHeight = s.ballHeight;
  c.drawnBallRollAngle = s.ballRollAngle;
  c.drawnGutterRollAngle = s.gutterRollAngle;
  c.drawnBallHoldState = s.ballHoldState;
  c.drawnThrowStage = s.throwStage;
  c.drawnAimX = s.aimX;
  c.drawnAimY = s.aimY;
  c.drawnPower = s.power;
  c.drawnWristAngle = s.wristAngle;
  c.drawnArmSwingAngle = s.armSwingAngle;
  c.drawnUpperArmAngle = s.upperArmAngle;
  c.drawnElbowAngle = s.elbowAngle;
  c.drawnHandBendAngle = s.handBendAngle;
  c.drawnArmHeight = s.armHeight;
  c.drawnBowlerX = s.bowlerX;
  c.drawnBowlerY = s.bowlerY;
  c.drawnReturnBallX = s.returnBallX;
  c.drawnReturnBallY = s.returnBallY;
  c.drawnReturnBallHeight = s.returnBallHeight;
  c.drawnReturnBallRoll = s.returnBallRoll;
  c.drawnSweeperHeight = s.sweeperHeight;
  c.drawnSweeperY = s.sweeperY;
}

// Q wins over O and P, O over P.
void PlaceInGameCamera() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (frameView.pinViewHeld == 1) {
    gluLookAt(0, 80, 0, 0, 0, 0, 0, 0, -1);
  } else if (frameView.cameraView == 1) {
    gluLookAt(0, 40, 841, 0, 0, 0, 0, 1, 0);
  } else if (frameView.cameraView == 0) {
    gluLookAt(copies.drawnCameraX, copies.drawnCameraHeight, copies.drawnCameraY, 0, 0, 0,
              0, 1, 0);
  } else {
    gluLookAt(0, 900, 380, 0, 0, 380, 0, 0, -1);
  }
}

void DrawInGameFrame() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  PlaceInGameCamera();
  glEnable(GL_TEXTURE_2D);
  if (frameView.gameOver == 1) DrawGameComplete();
  DrawLaneScene();
  DrawAimingAidsAtBall();
  DrawBowlerArmPasses();
  if (frameView.scoreSheetSlide < 200) DrawScoreMonitor();
}

int DrawFrame() {
  TakeFrameView();
  const int16_t mode = frameView.screenMode;
  if (mode > 0) {
    copies.drawnCursorX = frameView.cursorX;
    copies.drawnCursorY = frameView.cursorY;
    copies.drawnCursorSpin = frameView.cursorSpin;
  }
  if (mode >= TitleMenu && mode <= HighScores) {
    DrawMenuScreen(mode);
  } else if (mode == InGame) {
    TakeInGameSnapshot();
    DrawInGameFrame();
  }
  return 1;
}
