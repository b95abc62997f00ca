/*
 * Takes one throw from the stance to the release, passing its state through the shared game
 * record. Steering moves the bowler only in throwStage 0; confirms through AdvanceThrow then step
 * through the aim, power and wrist meters, and the fourth turns their values into speeds. From
 * there approachProgress eases the ball forward, its y drives the step count, and the step count
 * picks the arm's motion. ResetBowler must run before the next throw, because bounces leave the
 * meter steps enlarged.
 */
#include "game/sim/approach.h"

#include <algorithm>
#include <cmath>

#include "game/shell/state/game_state.h"
#include "platform/virtual_keys.h"
#include "game/sim/sound_cue.h"

namespace {

constexpr float kPerDegreeOf90 = 0.011111111f;  // 1/90 in single precision

bool Held(int key) { return game.keyDown[key] != 0; }

// One arrow key's turn: whether it acts this tick (key held, or with the key
// up the mouse moved its way), and by how much it moves the bowler if so.
struct Steer {
  bool acts;
  float move;
};

// A held key wins over the mouse. After game over, mouse motion still acts but with a zero move,
// so the limit and camera assignment still run.
Steer SteerFor(int key, bool mouseMoved, float keyStep, float mouseStep) {
  if (Held(key)) return {true, keyStep};
  if (!mouseMoved) return {false, 0};
  return {true, game.gameOver != 0 ? 0.0f : mouseStep};
}

// Runs one acting key: its move (only while free to move), then its limit and
// camera assignment, which follow every acting key.
template <typename Limit>
void ApplySteer(const Steer& steer, float& position, int16_t& latch, Limit limit) {
  latch = steer.acts ? 1 : 0;
  if (!steer.acts) return;
  if (game.throwStage == 0) position += steer.move;
  limit();
}

void SteerSideways(float motionX) {
  // Positive motionX means left, hence the negation: a motionX of -0.3 adds 0.3 to ballX.
  ApplySteer(SteerFor(kKeyRight, motionX < 0, 0.025f, -motionX), game.ballX, game.rightLatch, [] {
    if (game.ballX > kLaneEdgeX) {
      game.ballX = kLaneEdgeX;
      // Pushing past the right edge, the side where the return rack stands, is what picks the ball
      // up; the left edge only stops the bowler.
      if (game.ballHoldState == 0 && game.gameOver == 0) game.ballHoldState = 1;
    }
    game.cameraX = game.ballX;
  });
  ApplySteer(SteerFor(kKeyLeft, motionX > 0, -0.025f, -motionX), game.ballX, game.leftLatch, [] {
    if (game.ballX < -kLaneEdgeX) game.ballX = -kLaneEdgeX;
    game.cameraX = game.ballX;
  });
}

// Up lowers y, toward the foul line, and y is held within 877 to 929. The camera stays 125 behind,
// so 929 gives 1054, which is kCameraStartY.
void SteerAlongLane(float motionY) {
  ApplySteer(SteerFor(kKeyUp, motionY > 0, -0.05f, -motionY), game.ballY, game.upLatch, [] {
    if (game.ballY < kStanceFrontY) game.ballY = kStanceFrontY;
    game.cameraY = game.ballY + 125;
  });
  ApplySteer(SteerFor(kKeyDown, motionY < 0, 0.05f, -motionY), game.ballY, game.downLatch, [] {
    if (game.ballY > kStanceBackY) game.ballY = kStanceBackY;
    game.cameraY = game.ballY + 125;
  });
}

void FixReleaseValues() {
  // Power 0 to 1 gives a speed of 0.15 to 0.4. It must be set first, because cameraSpeed and
  // ballSideSpeed are derived from it.
  game.ballSpeed = 0.25f * game.power + 0.15f;
  game.throwStage = 4;
  game.approachActive = 1;
  game.stepIndex = 0;
  game.ballVertSpeed = 0;
  game.approachProgress = 0;
  game.cameraSpeed = game.ballSpeed - 0.01f;
  const float wristOffset = 4 * game.wristAngle * kPerDegreeOf90;
  // Sideways distance to the marker divided by the time the ball needs to get there. With no wrist
  // offset, going from (0, 929) to (10, 589) at speed 0.4 takes 340 / 0.4 = 850, giving about
  // 0.0118.
  game.ballSideSpeed =
      (game.aimX - (game.ballX - wristOffset)) / ((game.ballY - game.aimY) / game.ballSpeed);
  const float run = game.ballY - kOilEndY;
  const float fractions[5] = {0.9f, 0.75f, 0.55f, 0.325f, 0.05f};
  // From y 929 the run is 188 and the marks fall at 910.2, 882, 844.4, 802.1 and 750.4. The last
  // lies past the foul line, so that step comes after the release.
  for (int i = 0; i < 5; ++i) game.stepMarks[i] = kOilEndY + run * fractions[i];
  // The factor is 1/188, one over the longest run: a start at 929 gives 1 and one at 877 about
  // 1.28, so the arm swings faster over a shorter walk.
  game.swingRate = (kStanceBackY - game.ballY) * 0.005319149f + 1;
  // A positive wrist angle curves the ball left: full power and 90 degrees give -0.00009375.
  game.hookAccel = 1.25f * game.power * (game.wristAngle * kPerDegreeOf90) * (-0.000075f);
}

// On each sweep the marker dips about 25 toward the pins at the centre and climbs back. A bounce
// resets aimY, discarding drift, and quickens both steps; the caps keep aimRise at 1.2 times
// aimStep, so the shape holds.
void MoveAimMarker() {
  game.aimTickCount += 1;
  if (game.aimTickCount % 3 != 0) return;
  bool bounced = false;
  if (game.aimDir == 0) {
    if (game.aimX >= kLaneEdgeX) {
      game.aimX = kLaneEdgeX;
      game.aimDir = 1;
      bounced = true;
    } else {
      game.aimX += game.aimStep;
      if (game.aimX < 0) game.aimY -= game.aimRise;
      if (game.aimX > 0) game.aimY += game.aimRise;
    }
  } else {
    if (game.aimX <= -kLaneEdgeX) {
      game.aimX = -kLaneEdgeX;
      game.aimDir = 0;
      bounced = true;
    } else {
      game.aimX -= game.aimStep;
      if (game.aimX < 0) game.aimY += game.aimRise;
      if (game.aimX > 0) game.aimY -= game.aimRise;
    }
  }
  if (bounced) {
    game.aimY = kAimStartY;
    game.aimTickCount = 0;
    game.aimStep = std::min(game.aimStep * 1.5f, 0.5f);
    game.aimRise = std::min(game.aimRise * 1.5f, 0.6f);
  }
}

// A meter value running between lo and hi, bouncing at both ends with a step
// that grows by half on every bounce up to its cap.
void SwingMeter(float& value, float& step, int16_t& dir, float lo, float hi, float cap) {
  if (dir == 0) {
    value += step;
    if (value > hi) {
      value = hi;
      dir = 1;
      step = std::min(step * 1.5f, cap);
    }
  } else {
    value -= step;
    if (value < lo) {
      value = lo;
      dir = 0;
      step = std::min(step * 1.5f, cap);
    }
  }
}

void RaiseTo(float& value, float by, float to) {
  if (value < to) value = std::min(value + by, to);
}

void LowerTo(float& value, float by, float to) {
  if (value > to) value = std::max(value - by, to);
}

}  // namespace

void ResetBowler() {
  const int16_t targets[5] = {90, 90, -100, -100, 0};
  for (int i = 0; i < 5; ++i) game.swingTargets[i] = targets[i];
  game.armSwingAngle = 0;
  game.followThroughDone = 0;
  game.powerDir = game.aimDir = game.wristDir = 0;
  game.wristStep = 0.1f;
  game.powerStep = 0.001f;
  game.aimStep = 0.125f;
  game.aimRise = 0.15f;
  game.upperArmAngle = game.elbowAngle = game.handBendAngle = 0;
  game.wristAngle = 90;
  game.power = 0;
  game.bowlerX = 0;
  game.bowlerY = kStanceBackY;
  game.armHeight = kHandHeight;
}

void SteerBowler(float motionX, float motionY) {
  // Motion comes from whole pixels; anything that is not a number moves nothing.
  if (!std::isfinite(motionX)) motionX = 0;
  if (!std::isfinite(motionY)) motionY = 0;
  SteerSideways(motionX);
  SteerAlongLane(motionY);
}

void AdvanceThrow() {
  game.armSwingAngle = 90;
  if (game.approachActive != 0) return;
  switch (game.throwStage) {
    case 0:
      game.throwStage = 1;
      game.aimTickCount = 0;
      game.aimX = -kLaneEdgeX;
      game.aimY = kAimStartY;
      break;
    case 1:
      game.throwStage = 2;
      break;
    case 2:
      game.wristAngle = -45;
      game.throwStage = 3;
      break;
    case 3:
      FixReleaseValues();
      break;
    default:
      break;
  }
}

void SwingThrowMeters() {
  switch (game.throwStage) {
    case 1:
      MoveAimMarker();
      break;
    case 2:
      SwingMeter(game.power, game.powerStep, game.powerDir, 0, 1, 0.005f);
      break;
    case 3:
      SwingMeter(game.wristAngle, game.wristStep, game.wristDir, -45, 90, 0.75f);
      break;
    default:
      break;
  }
}

void TrackBowler() {
  if (game.ballY > kFoulLineY) {
    game.bowlerY = game.ballY;
    // The wrist shifts the bowler beside the ball: 90 degrees gives 4 to its right, -45 gives 2 to
    // its left.
    game.bowlerX = game.ballX + 4 * game.wristAngle * kPerDegreeOf90;
  } else if (game.ballHoldState == 1) {
    game.ballHoldState = 2;
  }
}

void RampApproach() {
  if (game.approachActive != 1 || game.approachProgress >= 1) return;
  // Reaching 1 this way takes 4000 ticks. At full power from y 929 with timeScale 1, progress is
  // only about 0.45 at the foul line and then jumps to 1.
  game.approachProgress += 0.00025f;
  if (game.approachProgress > 1 || game.ballY <= kFoulLineY) game.approachProgress = 1;
}

void AnimateArm() {
  if (game.ballHoldState == 1 && game.throwStage == 0) {
    RaiseTo(game.armSwingAngle, 0.25f, 90);
    LowerTo(game.wristAngle, 0.25f, 0);
    LowerTo(game.upperArmAngle, 0.25f, -80);
    RaiseTo(game.elbowAngle, 0.2f, 60);
  }
  if (game.approachActive != 1) return;
  const float r = game.swingRate * game.timeScale * game.approachProgress;
  if (game.ballHoldState == 1) {
    switch (game.stepIndex) {
      case 0:
      case 1:
        RaiseTo(game.upperArmAngle, 0.5f * r, 0);
        LowerTo(game.elbowAngle, 0.4f * r, 0);
        break;
      case 2:
      case 3:
        // No clamp: the swing may end up to one step past its target.
        if (game.armSwingAngle > game.swingTargets[game.stepIndex]) game.armSwingAngle -= r;
        break;
      case 4:
        if (game.armSwingAngle < game.swingTargets[4]) game.armSwingAngle += r;
        break;
      default:
        break;
    }
  } else if (game.ballHoldState == 2) {
    game.upperArmAngle = 0;
    game.handBendAngle = 0;
    RaiseTo(game.elbowAngle, 0.4f * r, 100);
    if (game.followThroughDone == 0) {
      game.armSwingAngle += 0.75f * r;
      if (game.armSwingAngle > 120) {
        game.armSwingAngle = 120;
        game.followThroughDone = 1;
      }
    } else {
      game.armSwingAngle = std::max(game.armSwingAngle - 0.25f * r, 0.0f);
    }
  }
}

void CheckApproachStep() {
  // Keeps the index inside the five stepMarks; after the fifth step nothing more happens until
  // FixReleaseValues sets it back to 0.
  if (game.stepIndex < 0 || game.stepIndex >= 5) return;
  if (game.ballY < game.stepMarks[game.stepIndex]) {
    PlayCue(Cue::Step);
    game.stepIndex += 1;
  }
}
