#include "game/sim/game_step.h"

#include "game/shell/state/game_state.h"
#include "game/sim/approach.h"
#include "game/sim/ball_motion.h"
#include "game/sim/lane_oil.h"
#include "game/sim/pins.h"
#include "game/sim/pinsetter.h"
#include "platform/virtual_keys.h"

namespace {

// The digit keys in the order they are tested, with the slow-motion factor
// each selects: also the order of the factors, slowest first, along which a
// controller's shoulder buttons step.
struct SpeedKey {
  int key;
  float target;
};
constexpr SpeedKey kSpeedKeys[10] = {
    {'1', 0.001f}, {'2', 0.005f}, {'3', 0.01f}, {'4', 0.05f}, {'5', 0.1f},
    {'6', 0.25f},  {'7', 0.5f},   {'8', 0.7f},  {'9', 0.9f},  {'0', 1.0f},
};

// The next factor along the digit keys' ladder, one way (+1 faster, -1
// slower); the ends stay where they are.
float StepTimeScale(float target, int way) {
  if (way > 0) {
    for (const SpeedKey& speed : kSpeedKeys)
      if (speed.target > target) return speed.target;
  } else {
    for (int i = 9; i >= 0; --i)
      if (kSpeedKeys[i].target < target) return kSpeedKeys[i].target;
  }
  return target;
}

// The camera travels back toward the bowler at `rate` x cameraSpeed; true once
// it has arrived.
bool ReturnCamera(float rate) {
  if (game.cameraY < kCameraHomeY) {
    game.cameraY += rate * game.cameraSpeed * game.timeScale;
    return false;
  }
  game.cameraY = kCameraHomeY;
  return true;
}

}  // namespace

void ResetPhases() {
  game.ballHoldState = 0;
  game.throwStage = 0;
  game.approachActive = 0;
  game.ballReturnStage = 0;
  game.scoreSheetSlide = 200;
  game.timeScale = game.timeScaleTarget = 1;
  game.cameraView = 0;
  game.cameraHeight = kCameraStartHeight;
  game.cameraY = kCameraStartY;
  game.cameraX = 0;
}

void StepGame() {
  TrackBowler();
  SlideScoreSheet();
  RampApproach();
  AnimateArm();
  EaseTimeScale();
  RollReturnBall();
  UpdatePinFall();
  SwingThrowMeters();
  if (game.approachActive == 1) {
    TrackOil();
    SpinBall();
    AdvanceBall();
    RunPinsetter();
    FollowCamera();  // may set up the next ball
    if (game.ballY > -45 && game.ballY < 45 && game.ballReturnStage == 0) {
      CollideBallWithPins();
      CollidePins();
    }
  }
  MovePins();
}

void ReadSpeedKeys() {
  // A shoulder press is taken from lastKeyCode also when a held digit wins,
  // so that it cannot act on a later tick.
  int way = 0;
  if (game.lastKeyCode == kKeyPadRightShoulder) way = 1;
  if (game.lastKeyCode == kKeyPadLeftShoulder) way = -1;
  if (way != 0) game.lastKeyCode = 0;
  for (const SpeedKey& speed : kSpeedKeys) {
    if (game.keyDown[speed.key] != 0) {
      game.timeScaleTarget = speed.target;
      return;
    }
  }
  if (way != 0) game.timeScaleTarget = StepTimeScale(game.timeScaleTarget, way);
}

void ResetViewKeys() { game.pinViewHeld = 0; }

void ReadViewKeys() {
  game.pinViewHeld = game.keyDown[kKeyQ] != 0 ? 1 : 0;
  if (game.keyDown[kKeyO] != 0) {
    game.cameraView = 1;
  } else if (game.keyDown[kKeyP] != 0) {
    game.cameraView = 2;
  } else {
    game.cameraView = 0;
  }
}

void EaseTimeScale() {
  if (game.timeScale < game.timeScaleTarget) {
    game.timeScale += 0.005f;
    if (game.timeScale > game.timeScaleTarget) game.timeScale = game.timeScaleTarget;
  } else if (game.timeScale > game.timeScaleTarget) {
    game.timeScale -= 0.005f;
    if (game.timeScale < game.timeScaleTarget) game.timeScale = game.timeScaleTarget;
  }
}

void SlideScoreSheet() {
  if (game.throwStage == 0) {
    game.scoreSheetSlide -= 0.25f;
    if (game.scoreSheetSlide < 0) game.scoreSheetSlide = 0;
  } else {
    game.scoreSheetSlide += 0.25f;
    if (game.scoreSheetSlide > 200) game.scoreSheetSlide = 200;
  }
}

void FollowCamera() {
  const float ts = game.timeScale;
  switch (game.ballReturnStage) {
    case 0:
      if (game.ballY > kPitBackY) {
        // Close in behind the ball; stop at 40 until it is at the pit back.
        if (game.cameraY > 40) game.cameraY -= game.cameraSpeed * ts * game.approachProgress;
      } else {
        ReturnCamera(0.05f);
      }
      break;
    case 1:
      ReturnCamera(0.2f);
      break;
    default:
      if (ReturnCamera(1)) SetUpNextBall();
      break;
  }
  if (game.cameraX > 0) game.cameraX -= 0.005f * ts;
  if (game.cameraX < 0) game.cameraX += 0.005f * ts;
}
