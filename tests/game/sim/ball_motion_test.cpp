// The ball from the foul line to the return: drop, gutter, pit, lift, hook.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shell/state/game_state.h"
#include "game/sim/ball_motion.h"
#include "game/sim/lane_oil.h"
#include "tests/support/cue_recorder.h"
#include "tests/support/fresh_game.h"

namespace {

// CueRecorder counts by path, so these must match the names the game plays letter for letter.
constexpr const char* kRolling = "data/sounds/rolling.wav";
constexpr const char* kGutter = "data/sounds/gutter.wav";
constexpr const char* kHitTrigger = "data/sounds/hittrigger.wav";

// Tests place the ball by hand and step AdvanceBall alone. The oil lookup, the spin and the return
// rack run only where a test calls them.
class BallMotionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetToFreshGame(7); }

  // A ball just let go at the foul line: full speed, hand height, no hook.
  void ReleaseAt(float x, float y, float speed) { StageBallInPlay(x, y, speed); }

  // Ticks of AdvanceBall until `done` holds (at most `limit`).
  template <typename Done>
  int TicksUntil(Done done, int limit = 100000) {
    // The condition is tested before each tick, so one that already holds gives 0, and one that
    // never holds gives the limit. A condition that is just false therefore runs exactly `limit`
    // ticks.
    int ticks = 0;
    while (!done() && ticks < limit) {
      AdvanceBall();
      ++ticks;
    }
    return ticks;
  }

  CueRecorder cues;
};

TEST_F(BallMotionTest, TouchesDownAbout167TicksAfterReleaseWithOneCue) {
  // The slowest and the fastest release. Fall time depends on height alone: 14 units from 18 to 4
  // at 0.001 per tick squared take sqrt(28000), about 167 ticks.
  for (float speed : {0.15f, 0.4f}) {
    ReleaseAt(0, 765.9f, speed);
    cues.Clear();
    const int ticks = TicksUntil([&] { return cues.Count(kRolling) > 0; });
    EXPECT_NEAR(ticks, 167, 2) << "speed " << speed;
    EXPECT_FLOAT_EQ(game.ballHeight, 4);
    const float travelled = 765.9f - game.ballY;
    // In those 167 ticks the slow ball covers about 25 and the fast one about 67, which sets the
    // two bounds.
    EXPECT_GT(travelled, 24) << speed;
    EXPECT_LT(travelled, 68) << speed;
    TicksUntil([] { return false; }, 500);
    EXPECT_EQ(cues.Count(kRolling), 1) << "the ball rolls on without touching down again";
    EXPECT_FLOAT_EQ(game.ballHeight, 4);
  }
}

TEST_F(BallMotionTest, BeforeTheFoulLineTheBallStaysAtHandHeight) {
  ReleaseAt(0, 900, 0.3f);
  // Back to a ball in hand halfway through the approach: it moves along y, but gravity must not
  // act until the release.
  game.ballHoldState = 1;
  game.approachProgress = 0.5f;
  TicksUntil([] { return game.ballY < 800; });
  EXPECT_FLOAT_EQ(game.ballHeight, 18);
  EXPECT_FLOAT_EQ(game.ballVertSpeed, 0);
}

TEST_F(BallMotionTest, GutterBallDropsOnceAndDriftsToTheGutterMiddle) {
  struct Case {
    float startX;
    float bottomX;
  };
  for (const Case c : {Case{21.2f, 25.5f}, Case{-21.2f, -25.5f}}) {
    // No forward speed, so the ball stays at y = 400 and only the drop and the sideways drift are
    // seen.
    ReleaseAt(c.startX, 400, 0.0f);
    game.ballHeight = 4;
    game.ballInGutter = 1;
    game.hookAccel = -0.0001f;
    cues.Clear();
    const int drop = TicksUntil([] { return game.ballHeight <= 0; });
    // Falling 4 units at 0.00025 per tick squared takes sqrt(32000), about 179 ticks.
    EXPECT_NEAR(drop, 180, 3) << "a quarter of the lane's gravity from 4 to 0";
    TicksUntil([] { return false; }, 3000);
    EXPECT_EQ(cues.Count(kGutter), 1);
    EXPECT_FLOAT_EQ(game.ballHeight, 0);
    EXPECT_FLOAT_EQ(game.ballX, c.bottomX);
    EXPECT_EQ(game.ballOnOil, 0);
  }
}

TEST_F(BallMotionTest, GutterBallKeepsItsForwardSpeedAndIgnoresSideSpeed) {
  ReleaseAt(22, 400, 0.3f);
  game.ballHeight = 4;
  game.ballInGutter = 1;
  game.ballSideSpeed = -1;  // would carry it back onto the lane if it acted
  TicksUntil([] { return false; }, 1000);
  // 1000 ticks at 0.3 are 300 units, from 400 to 100, so the gutter takes no speed away.
  EXPECT_NEAR(game.ballY, 100, 0.01);
  EXPECT_GT(game.ballX, 22);
}

TEST_F(BallMotionTest, CrossesThePitFromTheLeftGutterIn2975Ticks) {
  // One tick short of the back of the pit at -53. From there the ball rolls sideways to the return
  // at 34, and 59.5 units at 0.02 a tick give the 2975.
  ReleaseAt(-25.5f, -52.99f, 0.3f);
  game.ballInGutter = 1;
  game.ballHeight = -8;
  game.timeScaleTarget = 0.001f;
  cues.Clear();
  const int ticks = TicksUntil([] { return game.ballReturnStage == 1; });
  EXPECT_NEAR(ticks, 2975, 3);
  EXPECT_FLOAT_EQ(game.ballX, 34);
  EXPECT_FLOAT_EQ(game.ballY, -53);
  EXPECT_EQ(game.ballInPit, 1);
  EXPECT_FLOAT_EQ(game.timeScaleTarget, 1) << "slow motion ends at the back of the pit";
  EXPECT_EQ(cues.Count(kHitTrigger), 1) << "a ball that touched no pin";
}

TEST_F(BallMotionTest, BallThatTouchedAPinPlaysNothingAtThePitBack) {
  ReleaseAt(0, -52, 0.3f);
  // The cue at the back of the pit stands in for a missing pin hit, so this flag has to silence
  // it.
  game.pinHitSounded = 1;
  TicksUntil([] { return game.ballInPit == 1; });
  EXPECT_EQ(cues.Count(kHitTrigger), 0);
}

TEST_F(BallMotionTest, FallsToThePitFloorThenLiftsAndDropsIntoTheReturn) {
  ReleaseAt(0, -37, 0.3f);
  game.ballHeight = 4;
  TicksUntil([] { return game.ballInPit == 1; });
  TicksUntil([] { return false; }, 500);
  EXPECT_FLOAT_EQ(game.ballHeight, -8);

  // Skips the long sideways roll by placing the ball just short of 34.
  game.ballX = 33.99f;
  TicksUntil([] { return game.ballReturnStage == 1; });
  const int lift = TicksUntil([] { return game.ballReturnStage == 2; });
  // The lift raises the ball from -8 to 34 at 0.025 a tick, about 1680 ticks. The drop that
  // follows is 44 units at 0.05, about 880 ticks.
  EXPECT_NEAR(lift, 42 / 0.025, 3);
  EXPECT_FLOAT_EQ(game.ballHeight, 34);
  EXPECT_FLOAT_EQ(game.ballY, -41);
  const int drop = TicksUntil([] { return game.ballReturnStage == 3; });
  EXPECT_NEAR(drop, 44 / 0.05, 3);
  const float height = game.ballHeight;
  TicksUntil([] { return false; }, 100);
  EXPECT_EQ(game.ballReturnStage, 3);
  EXPECT_FLOAT_EQ(game.ballHeight, height) << "gone: nothing moves";
  EXPECT_FLOAT_EQ(game.ballY, -41);
}

TEST_F(BallMotionTest, HookFollowsTheDrynessOfTheCellUnderTheBall) {
  struct Case {
    float oil;
    float hookAccel;
    float expectedChange;  // per tick
  };
  // The change per tick is hookAccel x (1 - oil). Oil 0.5 halves the hook, and 1.1 leaves a factor
  // of -0.1, which reverses it.
  const Case cases[] = {
      {0, 0, 0},                        // no hook at all
      {0.5f, 0, 0},
      {0, -0.0001f, -0.0001f},          // fully dry
      {0.5f, -0.0001f, -0.00005f},
      {1.1f, -0.0001f, 0.00001f},       // over-oiled: bends the other way
  };
  for (const Case& c : cases) {
    ReleaseAt(0, 500, 0.3f);
    game.ballHeight = 4;
    game.ballOnOil = 1;
    // TrackOil is not called here, so the cell is chosen by hand. Its oil is written just below,
    // which makes the ball's real position irrelevant.
    game.oilCell = 42 * 300 + 21;
    game.laneOil[game.oilCell] = c.oil;
    game.hookAccel = c.hookAccel;
    game.ballSideSpeed = 0.01f;
    AdvanceBall();
    EXPECT_NEAR(game.ballSideSpeed - 0.01f, c.expectedChange, 1e-7) << "oil " << c.oil;
  }
}

TEST_F(BallMotionTest, WithHookAccelZeroTheSideSpeedNeverChanges) {
  ReleaseAt(-10, 765, 0.3f);
  game.ballSideSpeed = 0.004f;
  for (int tick = 0; tick < 2600 && game.ballY > -38; ++tick) {
    TrackOil();
    AdvanceBall();
    // Compared exactly, not nearly: the hook must add nothing at all, whatever oil lies under the
    // ball.
    ASSERT_EQ(game.ballSideSpeed, 0.004f) << "tick " << tick;
  }
  // Shows that oil lookups did take place, so the constant side speed comes from the zero hook and
  // not from a ball that never met the oil.
  EXPECT_EQ(game.ballOnOil, 1);
}

TEST_F(BallMotionTest, NoHookBeforeTheFirstOilLookup) {
  ReleaseAt(0, 800, 0.3f);
  game.hookAccel = -0.0001f;
  game.ballSideSpeed = 0.002f;
  // Without TrackOil the ball is not yet marked as on the oil, and the hook has to wait for that
  // even past the foul line.
  TicksUntil([] { return game.ballY < 760; });
  EXPECT_EQ(game.ballSideSpeed, 0.002f);
}

TEST_F(BallMotionTest, ReturnRackBallComesUpSlowsAndRestsAt915) {
  game.screenMode = InGame;
  int ticks = 0;
  float lowestSpeed = 1;
  while (game.returnBallY < 915 && ticks < 10000) {
    RollReturnBall();
    lowestSpeed = std::fmin(lowestSpeed, std::fabs(game.returnBallSpeed));
    ++ticks;
  }
  EXPECT_NEAR(ticks, 3100, 150);
  EXPECT_LT(lowestSpeed, 0.001f);
  // One more call after arrival must not carry the ball beyond its resting place.
  RollReturnBall();
  EXPECT_FLOAT_EQ(game.returnBallY, 915);

  game.returnBallY = 800;
  game.ballHoldState = 1;
  RollReturnBall();
  EXPECT_FLOAT_EQ(game.returnBallY, 915) << "a held ball counts as resting";
}

TEST_F(BallMotionTest, SpinRollsTheBallOnTheLaneAndTheGutter) {
  ReleaseAt(0, 500, 0.3f);
  SpinBall();
  // The roll is twice the speed per tick, 0.6 at 0.3. In the gutter the same amount goes to
  // gutterRollAngle while ballRollAngle stands still.
  EXPECT_FLOAT_EQ(game.ballRollAngle, 0.6f);
  game.ballInGutter = 1;
  SpinBall();
  EXPECT_FLOAT_EQ(game.gutterRollAngle, 0.6f);
  // At the back of the pit the ball rolls sideways, turning back by 0.125 a tick until it reaches
  // the return at 34.
  game.ballY = -53;
  game.ballX = 0;
  SpinBall();
  EXPECT_FLOAT_EQ(game.ballRollAngle, 0.6f - 0.125f);
  game.ballX = 34;
  SpinBall();
  EXPECT_FLOAT_EQ(game.ballRollAngle, 0.6f - 0.125f);
}

}  // namespace
