// When Space fast-forwards, and that a fast period is ordinary ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/fast_forward.h"
#include "game/menus/game_tick.h"
#include "game/shell/state/game_state.h"
#include "platform/virtual_keys.h"
#include "tests/support/fresh_game.h"
#include "tests/support/state_diff.h"

namespace {

// Checks when a timer period runs more than one tick, and that such a period ends in the same
// state as the single ticks it replaces. Each test resets the shared game, stages the screen, the
// ball and Space by writing fields, then calls FastForwardApplies, RunTimerPeriod or GameTick and
// reads the fields back. In the first table InGame, ballHoldState 2 and Space down must hold
// together.
TEST(FastForward, AppliesWithSpaceHeldOnABallLetGo) {
  struct Case {
    const char* name;
    int16_t screenMode, ballHoldState;
    bool space, applies;
  };
  const Case cases[] = {
      {"rolling, Space held", InGame, 2, true, true},
      {"rolling, Space up", InGame, 2, false, false},
      {"on the rack", InGame, 0, true, false},
      {"holding and the walk", InGame, 1, true, false},
      {"a menu", BallSelect, 2, true, false},
      {"the high scores", HighScores, 2, true, false},
  };
  for (const Case& c : cases) {
    ResetToFreshGame();
    game.screenMode = c.screenMode;
    game.ballHoldState = c.ballHoldState;
    game.keyDown[kKeySpace] = c.space;
    EXPECT_EQ(FastForwardApplies(), c.applies) << c.name;
  }
}

TEST(FastForward, APeriodIsOneTickWithoutIt) {
  ResetToFreshGame();
  StageBallInPlay(0, 700, 0.3f);
  EXPECT_EQ(RunTimerPeriod(), 1);
  game.keyDown[kKeySpace] = 1;
  game.screenMode = TitleMenu;
  EXPECT_EQ(RunTimerPeriod(), 1);
}

TEST(FastForward, AFastPeriodIsEightOrdinaryTicks) {
  ResetToFreshGame();
  StageBallInPlay(3, 700, 0.3f);
  game.keyDown[kKeySpace] = 1;
  // The copy lets one start be run twice: as kFastForwardTicks single ticks, then as one period.
  const GameState start = game;
  for (int i = 0; i < kFastForwardTicks; ++i) GameTick();
  const GameState ticked = game;
  game = start;
  EXPECT_EQ(RunTimerPeriod(), kFastForwardTicks);
  EXPECT_EQ(DifferingFields(game, ticked), std::vector<std::string>{});
  // Without this the comparison would also pass if neither run moved the ball.
  EXPECT_LT(game.ballY, start.ballY);
  EXPECT_EQ(game.fastForwarding, 1);
}

TEST(FastForward, APeriodEndsAtTheTickThatSetsUpTheNextBall) {
  ResetToFreshGame();
  StageBallInPlay(0, -53, 0);
  game.ballReturnStage = 3;
  game.cameraSpeed = 0.3f;
  game.cameraY = 1028.9f;  // home after one more step
  game.keyDown[kKeySpace] = 1;
  // The second tick puts ballHoldState back to 0, so the period stops there, short of
  // kFastForwardTicks.
  EXPECT_EQ(RunTimerPeriod(), 2);
  EXPECT_EQ(game.ballHoldState, 0) << "the next ball is on the rack";
  EXPECT_EQ(game.fastForwarding, 0);
  // Space is still down, but with the ball on the rack a period is one tick again.
  EXPECT_EQ(RunTimerPeriod(), 1);
}

}  // namespace
