// The bowler: steering, pick-up, the three meters, the release values, the
// walk and the arm.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shell/state/game_state.h"
#include "game/sim/approach.h"
#include "game/sim/ball_motion.h"
#include "game/sim/lane_oil.h"
#include "tests/support/cue_recorder.h"
#include "tests/support/fresh_game.h"

namespace {

// Indexes into game.keyDown. SteerBowler reads the held state from there, so a test steers by
// setting the entry before the call.
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// The simulation works on the one global game, so each test starts by resetting it and then writes
// just the fields its case depends on. Fields a test leaves alone keep their fresh-game values.
class ApproachTest : public ::testing::Test {
 protected:
  // Also called by hand inside the release-values test, where each case needs a fresh game because
  // the case before it ends in a running approach.
  void SetUp() override {
    ResetToFreshGame(11);
    game.screenMode = InGame;
  }

  void Hold(int key, bool down = true) { game.keyDown[key] = down ? 1 : 0; }

  // The bowler holding the ball at a stance, ready for the first confirm.
  void HoldBallAt(float x, float y) {
    // Hold state 1 is the ball in hand. Setting it directly skips the walk to the right edge,
    // where SteerBowler would otherwise hand the ball over.
    game.ballHoldState = 1;
    game.ballX = x;
    game.ballY = y;
  }

  CueRecorder cues;
};

TEST_F(ApproachTest, KeysMoveTheBowlerByFixedStepsAndMoveTheCamera) {
  struct Case {
    int key;
    float dx, dy;
  };
  // One call moves x by 0.025 or y by 0.05, and Up lowers y, toward the foul line. The start at 3,
  // 900 lies well inside the stance limits, so no clamp can hide a wrong step.
  const Case cases[] = {{kRight, 0.025f, 0}, {kLeft, -0.025f, 0}, {kUp, 0, -0.05f}, {kDown, 0, 0.05f}};
  for (const Case& c : cases) {
    game.ballX = 3;
    game.ballY = 900;
    game.keyDown[c.key] = 1;
    SteerBowler(0, 0);
    game.keyDown[c.key] = 0;
    EXPECT_FLOAT_EQ(game.ballX, 3 + c.dx) << c.key;
    EXPECT_FLOAT_EQ(game.ballY, 900 + c.dy) << c.key;
    if (c.dx != 0) {
      EXPECT_FLOAT_EQ(game.cameraX, game.ballX);
    }
    // The camera trails the bowler by 125 along the lane: after one Up step ballY is 899.95 and
    // cameraY 1024.95. It is compared on the moved axis only, since the other camera coordinate is
    // not set up here.
    if (c.dy != 0) {
      EXPECT_FLOAT_EQ(game.cameraY, game.ballY + 125);
    }
  }
}

TEST_F(ApproachTest, LatchesFollowTheActingKeys) {
  Hold(kRight);
  SteerBowler(0, 3);  // mouse up: Up acts
  EXPECT_EQ(game.rightLatch, 1);
  EXPECT_EQ(game.upLatch, 1);
  EXPECT_EQ(game.leftLatch, 0);
  EXPECT_EQ(game.downLatch, 0);
  Hold(kRight, false);
  SteerBowler(0, 0);
  EXPECT_EQ(game.rightLatch, 0);
  EXPECT_EQ(game.upLatch, 0);
}

TEST_F(ApproachTest, MouseMotionOfThousandsOfPixelsStopsAtTheStanceLimits) {
  struct Case {
    float motionX, motionY;
    float x, y;
  };
  // Motion is subtracted from the position: -750 sideways asks for x = 750 and stops at 21, and
  // 750 lengthwise asks for y = 179 and stops at 877. In the last row an applied INFINITY would
  // end at 877, so 929 shows that non-finite motion is dropped and the position kept.
  const Case cases[] = {{-0.15f * 5000, 0.15f * 5000, 21, 877},
                        {0.15f * 5000, -0.15f * 5000, -21, 929},
                        {1e30f, -1e30f, -21, 929},
                        {NAN, INFINITY, 0, 929}};
  for (const Case& c : cases) {
    game.ballX = 0;
    game.ballY = 929;
    game.ballHoldState = 0;
    game.cameraX = 0;
    SteerBowler(c.motionX, c.motionY);
    EXPECT_FLOAT_EQ(game.ballX, c.x);
    EXPECT_FLOAT_EQ(game.ballY, c.y);
    EXPECT_FLOAT_EQ(game.cameraX, c.x) << "moved by the sideways keys only";
  }
}

TEST_F(ApproachTest, RightEdgePicksUpTheBallOnlyFromTheRackAndBeforeGameOver) {
  // One step of 0.025 would reach 21.015, so this start tests the clamp to 21 and the pick-up in a
  // single call.
  game.ballX = 20.99f;
  Hold(kRight);
  SteerBowler(0, 0);
  EXPECT_FLOAT_EQ(game.ballX, 21);
  EXPECT_EQ(game.ballHoldState, 1);

  // State 2 is a ball already let go. Right is still held at the edge, and that must not put the
  // ball back into his hand.
  game.ballHoldState = 2;
  SteerBowler(0, 0);
  EXPECT_EQ(game.ballHoldState, 2) << "picked up once";

  game.ballHoldState = 0;
  game.gameOver = 1;
  SteerBowler(0, 0);
  EXPECT_EQ(game.ballHoldState, 0) << "no pick-up once the game is over";
  EXPECT_FLOAT_EQ(game.ballX, 21);

  Hold(kRight, false);
  Hold(kLeft);
  game.ballX = -20.99f;
  SteerBowler(0, 0);
  EXPECT_FLOAT_EQ(game.ballX, -21);
  EXPECT_EQ(game.ballHoldState, 0) << "the left edge only stops him";
}

TEST_F(ApproachTest, MouseDoesNotMoveTheBowlerAfterGameOverButKeysDo) {
  game.gameOver = 1;
  game.ballX = 0;
  // Motion of -3 would carry him to x = 3 if the mouse still acted.
  SteerBowler(-3, 0);
  EXPECT_FLOAT_EQ(game.ballX, 0);
  Hold(kRight);
  SteerBowler(0, 0);
  EXPECT_FLOAT_EQ(game.ballX, 0.025f);
}

TEST_F(ApproachTest, HeldRightWithTheMouseMovingLeftDoesBoth) {
  game.ballX = 0;
  Hold(kRight);
  SteerBowler(1.5f, 0);
  // The key step and the mouse motion add up within one call, giving -1.475; neither cancels the
  // other.
  EXPECT_FLOAT_EQ(game.ballX, 0.025f - 1.5f);
}

TEST_F(ApproachTest, NoSteeringOnceAimingHasBegunButTheLimitsStillApply) {
  HoldBallAt(5, 900);
  // The first confirm ends the stance, so the arrow keys below must leave the position alone.
  // cameraY is still brought to 900 + 125 although Up moved nothing.
  AdvanceThrow();
  Hold(kLeft);
  Hold(kUp);
  SteerBowler(0, 0);
  EXPECT_FLOAT_EQ(game.ballX, 5);
  EXPECT_FLOAT_EQ(game.ballY, 900);
  EXPECT_FLOAT_EQ(game.cameraY, 1025);
}

TEST_F(ApproachTest, FirstAimMoveComesOnTheThirdTick) {
  HoldBallAt(0, 900);
  AdvanceThrow();
  EXPECT_EQ(game.throwStage, 1);
  // The marker moves on every third tick. The first two calls only count, and the third applies
  // one step of 0.125 sideways and 0.15 in y.
  SwingThrowMeters();
  SwingThrowMeters();
  EXPECT_FLOAT_EQ(game.aimX, -21);
  EXPECT_FLOAT_EQ(game.aimY, 589);
  SwingThrowMeters();
  EXPECT_FLOAT_EQ(game.aimX, -20.875f);
  EXPECT_FLOAT_EQ(game.aimY, 589 - 0.15f);
}

TEST_F(ApproachTest, AimMarkerRunsAVAndSpeedsUpAtEveryBounceToItsCap) {
  HoldBallAt(0, 900);
  AdvanceThrow();
  // Each bounce multiplies the step by 1.5 from its start of 0.125, so 0.421875 would grow to
  // 0.6328 but is held at 0.5. The rise stays 1.2 times the step, which caps it at 0.6.
  const float expectedSteps[] = {0.1875f, 0.28125f, 0.421875f, 0.5f, 0.5f};
  float lowestY = 589;
  for (float expected : expectedSteps) {
    const int16_t dir = game.aimDir;
    int ticks = 0;
    // A bounce shows as a change of aimDir. The tick limit keeps a marker that never turns from
    // hanging the test.
    while (game.aimDir == dir && ticks < 100000) {
      SwingThrowMeters();
      lowestY = std::fmin(lowestY, game.aimY);
      ++ticks;
    }
    EXPECT_FLOAT_EQ(game.aimStep, expected);
    EXPECT_FLOAT_EQ(game.aimRise, std::fmin(expected * 1.2f, 0.6f));
    EXPECT_FLOAT_EQ(game.aimY, 589);
    EXPECT_EQ(game.aimTickCount, 0);
  }
  // The bottom of the V lies halfway across: 21 units at 0.125 are 168 moves of 0.15, a drop of
  // 25.2 from 589 to about 563.8.
  EXPECT_NEAR(lowestY, 564, 0.5);
}

TEST_F(ApproachTest, PowerAndWristMetersBounceWithGrowingStepsToTheirCaps) {
  HoldBallAt(0, 900);
  AdvanceThrow();
  AdvanceThrow();
  int firstRise = 0;
  while (game.powerDir == 0) {
    SwingThrowMeters();
    ++firstRise;
  }
  // The first rise from 0 to 1 goes at 0.001 a tick, hence about 1000 ticks. The bounce then
  // raises the step to 0.0015.
  EXPECT_NEAR(firstRise, 1000, 1);
  EXPECT_FLOAT_EQ(game.power, 1);
  // Again a growth of 1.5 per bounce: 0.003375 would become 0.0050625 and is capped at 0.005.
  const float powerSteps[] = {0.00225f, 0.003375f, 0.005f, 0.005f};
  EXPECT_FLOAT_EQ(game.powerStep, 0.0015f);
  for (float expected : powerSteps) {
    const int16_t dir = game.powerDir;
    while (game.powerDir == dir) SwingThrowMeters();
    EXPECT_FLOAT_EQ(game.powerStep, expected);
    EXPECT_FLOAT_EQ(game.power, dir == 1 ? 0 : 1);
  }

  AdvanceThrow();
  EXPECT_FLOAT_EQ(game.wristAngle, -45);
  // The wrist runs between -45 and 90 with the same growth, and 0.50625 would become 0.759 but
  // stops at 0.75.
  const float wristSteps[] = {0.15f, 0.225f, 0.3375f, 0.50625f, 0.75f, 0.75f};
  for (float expected : wristSteps) {
    const int16_t dir = game.wristDir;
    while (game.wristDir == dir) SwingThrowMeters();
    EXPECT_FLOAT_EQ(game.wristStep, expected);
    EXPECT_FLOAT_EQ(game.wristAngle, dir == 0 ? 90 : -45);
  }
  EXPECT_FLOAT_EQ(game.aimX, -21) << "only the current stage's meter runs";
}

// Runs the three meters to chosen values and confirms the throw.
void ThrowWith(float power, float wrist, float aimX, float aimY) {
  // Three confirms lead through aim and power to the wrist stage. The values are written only
  // then, with no meter tick before the fourth confirm, so the release sees exactly these numbers.
  AdvanceThrow();
  AdvanceThrow();
  AdvanceThrow();
  game.power = power;
  game.wristAngle = wrist;
  game.aimX = aimX;
  game.aimY = aimY;
  AdvanceThrow();
}

TEST_F(ApproachTest, ReleaseValuesFromTheMetersAndTheStance) {
  struct Case {
    float stanceY, power, wrist;
    float ballSpeed, swingRate, hookAccel;
  };
  // Speed is 0.15 + 0.25 x power, so half power gives 0.275. The swing rate is 1 + (929 - y) /
  // 188, a shorter run-up needing a faster swing. The hook is -0.00009375 x power x wrist / 90, so
  // a negative wrist turns its sign.
  const Case cases[] = {
      {929, 0, 90, 0.15f, 1, 0},
      {877, 1, 0, 0.4f, 1.2765957f, 0},
      {900, 1, 90, 0.4f, 1 + 29 / 188.0f, -0.00009375f},
      {900, 0.5f, -45, 0.275f, 1 + 29 / 188.0f, 0.0000234375f},
  };
  for (const Case& c : cases) {
    SetUp();
    HoldBallAt(3, c.stanceY);
    ThrowWith(c.power, c.wrist, -10, 570);
    EXPECT_EQ(game.throwStage, 4);
    EXPECT_EQ(game.approachActive, 1);
    EXPECT_EQ(game.stepIndex, 0);
    EXPECT_FLOAT_EQ(game.approachProgress, 0);
    EXPECT_FLOAT_EQ(game.ballSpeed, c.ballSpeed);
    EXPECT_FLOAT_EQ(game.cameraSpeed, c.ballSpeed - 0.01f);
    EXPECT_NEAR(game.swingRate, c.swingRate, 1e-5);
    EXPECT_NEAR(game.hookAccel, c.hookAccel, 1e-9);
    // Step marks are fractions of the run still left before 741. From 929 the run is 188 and the
    // marks are 910.2, 882, 844.4, 802.1 and 750.4.
    const float run = c.stanceY - 741;
    const float fractions[5] = {0.9f, 0.75f, 0.55f, 0.325f, 0.05f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(game.stepMarks[i], 741 + run * fractions[i]);
    // A turned wrist shifts the starting x by up to 4. With wrist 90 it is 3 - 4 = -1, leaving -9
    // to the aim point; from 900 at speed 0.4 that takes 825 ticks, so the side speed is about
    // -0.0109.
    const float target = -10 - (3 - 4 * c.wrist / 90);
    EXPECT_NEAR(game.ballSideSpeed, target / ((c.stanceY - 570) / c.ballSpeed), 1e-6);
  }
}

// StepGame's bowler and ball steps, in their order, for a throw in progress.
void StepThrow() {
  // Keep this sequence equal to StepGame's. TrackOil has to precede AdvanceBall, which bends the
  // ball by the oil cell found for it.
  TrackBowler();
  RampApproach();
  AnimateArm();
  SwingThrowMeters();
  TrackOil();
  SpinBall();
  AdvanceBall();
}

TEST_F(ApproachTest, WristAtZeroRunsStraightThroughTheAimMarker) {
  HoldBallAt(-8, 910);
  ThrowWith(0.6f, 0, 6, 575);
  EXPECT_EQ(game.hookAccel, 0);
  float xAtAim = NAN;
  for (int tick = 0; tick < 20000 && game.ballY > 500; ++tick) {
    // Records x on the first tick at or past the marker. The side speed is about 0.0125 a tick
    // here, so the overshoot of one tick fits the 0.05 tolerance.
    StepThrow();
    if (std::isnan(xAtAim) && game.ballY <= 575) xAtAim = game.ballX;
  }
  EXPECT_NEAR(xAtAim, 6, 0.05);
}

TEST_F(ApproachTest, FiveStepsFourBeforeTheFoulLineThenReleaseAndFollowThrough) {
  HoldBallAt(0, 929);
  ThrowWith(0.5f, 45, 0, 565);
  int stepsBeforeFoulLine = -1;
  int ticksToFoulLine = 0;
  float lowestSwing = 90;
  for (int tick = 0; tick < 20000 && game.ballY > 600; ++tick) {
    StepThrow();
    lowestSwing = std::fmin(lowestSwing, game.armSwingAngle);
    // Hold state 2 marks the release, and its first tick freezes the step count. From 929 the
    // fourth mark is 802.1 and the fifth 750.4, so the fifth step falls after the foul line.
    if (stepsBeforeFoulLine < 0 && game.ballHoldState == 2) {
      stepsBeforeFoulLine = game.stepIndex;
      ticksToFoulLine = tick;
      EXPECT_FLOAT_EQ(game.approachProgress, 1);
    }
  }
  EXPECT_EQ(stepsBeforeFoulLine, 4);
  EXPECT_GT(ticksToFoulLine, 1500);
  EXPECT_LT(ticksToFoulLine, 2950);
  EXPECT_EQ(game.stepIndex, 5);
  EXPECT_EQ(cues.Count("data/sounds/step.wav"), 5);
  EXPECT_LT(lowestSwing, -99) << "the backswing reached the top";
  EXPECT_EQ(game.followThroughDone, 1);
  EXPECT_FLOAT_EQ(game.elbowAngle, 100);
  EXPECT_LT(game.bowlerY, 767) << "the body stops at the foul line";
  EXPECT_GT(game.bowlerY, 765);
}

TEST_F(ApproachTest, BallCanDropIntoTheGutterBeforeTheFoulLine) {
  HoldBallAt(21, 929);
  ThrowWith(0.5f, 90, 21, 589);
  // The shifted start of 17 and the aim at 21 give a drift to the right. Without it the loop below
  // would run out its ticks for no purpose.
  ASSERT_GT(game.ballSideSpeed, 0);
  for (int tick = 0; tick < 20000 && game.ballInGutter == 0; ++tick) StepThrow();
  ASSERT_EQ(game.ballInGutter, 1);
  EXPECT_EQ(game.ballHoldState, 1) << "the bowler is still walking";
  EXPECT_GT(game.ballY, 766);
  for (int tick = 0; tick < 200; ++tick) StepThrow();
  EXPECT_LT(game.ballHeight, 18) << "sinking with the gutter's gravity";
  EXPECT_GT(game.ballX, 21);
}

TEST_F(ApproachTest, ConfirmDuringTheApproachOnlySnapsTheArm) {
  HoldBallAt(2, 920);
  ThrowWith(0.5f, 10, 0, 570);
  // Brings the throw well into the walk but not to the release, so the extra confirm arrives with
  // the ball still in hand.
  for (int tick = 0; tick < 600; ++tick) StepThrow();
  const GameState before = game;
  AdvanceThrow();
  EXPECT_FLOAT_EQ(game.armSwingAngle, 90);
  game.armSwingAngle = before.armSwingAngle;
  EXPECT_FLOAT_EQ(game.ballX, before.ballX);
  EXPECT_FLOAT_EQ(game.ballY, before.ballY);
  EXPECT_EQ(game.throwStage, 4);
  EXPECT_FLOAT_EQ(game.ballSpeed, before.ballSpeed);
  EXPECT_FLOAT_EQ(game.ballSideSpeed, before.ballSideSpeed);
  EXPECT_FLOAT_EQ(game.approachProgress, before.approachProgress);
}

TEST_F(ApproachTest, RestPoseWhileHoldingBeforeAiming) {
  HoldBallAt(0, 929);
  // A wrist left turned by an earlier throw must come back to 0 by itself while he waits.
  game.wristAngle = 90;
  for (int tick = 0; tick < 2000; ++tick) AnimateArm();
  EXPECT_FLOAT_EQ(game.armSwingAngle, 90);
  EXPECT_FLOAT_EQ(game.wristAngle, 0);
  EXPECT_FLOAT_EQ(game.upperArmAngle, -80);
  EXPECT_FLOAT_EQ(game.elbowAngle, 60);
}

}  // namespace
