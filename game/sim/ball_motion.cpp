/*
 * Moves the ball from the stance down the lane, into the pit and through the lift, and rolls a
 * separate return ball along the rack. AdvanceBall picks the handler: past the pit edge
 * ballReturnStage decides, before it ballInGutter chooses lane or gutter. ResetBall clears the
 * gutter and pit flags and places both balls for the next throw.
 */
#include "game/sim/ball_motion.h"

#include <cmath>

#include "game/shell/state/game_state.h"
#include "game/sim/approach.h"
#include "game/sim/lane_oil.h"
#include "game/sim/sound_cue.h"

namespace {


void FallInPit(float ts) {
  if (game.ballY <= kPitBackY) {
    game.ballY = kPitBackY;
    // ballInPit is still 0 only on the first tick at the back, so the cue cannot repeat.
    if (game.ballInPit == 0 && game.pinHitSounded == 0) PlayCue(Cue::HitTrigger);
    game.timeScaleTarget = 1;
    game.ballInPit = 1;
    game.ballX += 0.02f * ts;
    if (game.ballX > kLiftX) {
      game.ballX = kLiftX;
      game.ballReturnStage = 1;
    }
  }
  game.ballHeight += ts * game.ballVertSpeed;
  if (game.ballHeight < -8) game.ballHeight = -8;
  game.ballVertSpeed -= 0.001f * ts;
  if (game.ballVertSpeed < -1) game.ballVertSpeed = -1;
}

void ReturnBall(float ts) {
  switch (game.ballReturnStage) {
    case 0:
      FallInPit(ts);
      break;
    case 1:  // rising in the lift
      game.ballHeight += 0.025f * ts;
      if (game.ballHeight >= 34) {
        game.ballHeight = 34;
        // Still beyond kPitEdgeY (-38), so AdvanceBall keeps coming back to ReturnBall.
        game.ballY = -41;
        game.ballReturnStage = 2;
      }
      break;
    case 2:  // dropping into the return
      game.ballHeight -= 0.05f * ts;
      if (game.ballHeight <= -10) game.ballReturnStage = 3;
      break;
    default:
      break;
  }
}

void RollOnLane(float ts, float progress) {
  if (game.ballHeight < 4) {
    game.ballHeight = 4;
    PlayCue(Cue::Rolling);
  } else {
    game.ballHeight += ts * game.ballVertSpeed;
  }
  // Before the foul line the ball stays at the height of the hand.
  if (game.ballY < kFoulLineY) {
    if (game.ballHeight > 4) {
      game.ballVertSpeed -= 0.001f * ts;
      if (game.ballVertSpeed < -1) game.ballVertSpeed = -1;
    } else {
      // Without this the ball would sink below 4 again and replay the landing cue.
      game.ballVertSpeed = 0;
    }
  }
  // Scaled by progress like the forward motion, so the path keeps its slope while the walk gathers
  // speed.
  game.ballX += ts * game.ballSideSpeed * progress;
  if (game.ballX < -kLaneEdgeX || game.ballX > kLaneEdgeX) game.ballInGutter = 1;
}

void RollInGutter(float ts) {
  if (game.ballHeight < 0) {
    game.ballHeight = 0;
    PlayCue(Cue::Gutter);
  } else if (game.ballHeight > 0) {
    game.ballHeight += ts * game.ballVertSpeed;
    game.ballVertSpeed -= 0.00025f * ts;
    if (game.ballVertSpeed < -1) game.ballVertSpeed = -1;
  }
  // A falling ball drifts outward to the middle of the gutter; the clamp acts
  // on the tick after it has passed it.
  if (game.ballX > 0 && game.ballX < kGutterBottomX) {
    // ballVertSpeed is negative here, so this moves outward at twice the fall: the 4.5 from lane
    // edge to gutter middle takes about 2.25 of drop.
    game.ballX -= 2 * ts * game.ballVertSpeed;
  } else if (game.ballX > -kGutterBottomX && game.ballX <= 0) {
    game.ballX += 2 * ts * game.ballVertSpeed;
  } else if (game.ballX < -kGutterBottomX) {
    game.ballX = -kGutterBottomX;
  } else if (game.ballX > kGutterBottomX) {
    game.ballX = kGutterBottomX;
  }
}

}  // namespace

void ResetBall() {
  game.ballX = 0;
  game.ballY = kStanceBackY;
  game.ballHeight = kHandHeight;
  game.ballRollAngle = game.gutterRollAngle = 0;
  game.ballInGutter = 0;
  game.ballInPit = 0;
  game.returnBallX = kReturnRackX;
  game.returnBallY = kReturnRackStartY;
  game.returnBallHeight = kReturnRackHeight;
  game.returnBallRoll = 0;
  game.returnBallSpeed = -0.75f;
}

void RollReturnBall() {
  const float ts = game.timeScale;
  if (game.returnBallY < kReturnRackEndY && game.ballHoldState == 0) {
    // From -0.75 the speed reaches 0 after 750 ticks and 0.5 after 1250. Travel uses its size and
    // roll its sign, so the ball first slides forward while spinning backward.
    game.returnBallSpeed += 0.001f;
    if (game.returnBallSpeed > 0.5f) game.returnBallSpeed = 0.5f;
    game.returnBallY += 0.1f * std::fabs(game.returnBallSpeed) * ts;
    game.returnBallRoll += ts * game.returnBallSpeed;
  } else {
    game.returnBallY = kReturnRackEndY;
  }
}

void SpinBall() {
  const float ts = game.timeScale;
  const bool atPitBack = game.ballY <= kPitBackY;
  if (atPitBack) {
    if (game.ballX < kLiftX) game.ballRollAngle -= 0.125f * ts;
  } else if (game.ballInGutter != 0) {
    game.gutterRollAngle += 2 * game.ballSpeed * ts;
  } else if (game.ballY < kFoulLineY) {
    game.ballRollAngle += 2 * game.ballSpeed * ts;
  }
}

void AdvanceBall() {
  const float ts = game.timeScale;
  const float progress = game.approachProgress;
  // Once the lift takes over, forward motion stops, which keeps ballY where ReturnBall put it.
  if (game.ballReturnStage == 0) {
    game.ballY -= game.ballSpeed * ts * progress;
    CheckApproachStep();
  }
  if (game.ballY <= kPitEdgeY) {
    ReturnBall(ts);
    return;
  }
  if (game.ballInGutter == 0) {
    RollOnLane(ts, progress);
  } else {
    RollInGutter(ts);
  }
  // Oil weakens the hook: none where OilUnderBall gives 1, the full hookAccel where it gives 0.
  // The position has already moved, so the change shows on the next tick.
  if (game.ballOnOil == 1) game.ballSideSpeed += (1 - OilUnderBall()) * ts * game.hookAccel;
}
