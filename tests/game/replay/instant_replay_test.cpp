// The instant replay: R once the score sheet is in for the next ball plays
// the last ball again on a copy, drawn from the follow camera and then from
// beside the pin deck; whatever ends it, the live game is where it was.
#include <gtest/gtest.h>

#include <cstring>

#include "game/menus/high_scores.h"
#include "game/replay/game_fields.h"
#include "game/replay/playback.h"
#include "game/replay/program_tick.h"
#include "game/shell/state/game_state.h"
#include "game/sim/random_draw.h"
#include "platform/virtual_keys.h"
#include "tests/game/replay/replay_games.h"
#include "tests/support/fresh_game.h"

namespace {

// The live game as a test compares it: the game fields and the random
// generator (the input fields are the keyboard's).
struct LiveMark {
  uint64_t hash;
  uint32_t random;
  bool operator==(const LiveMark&) const = default;
};
LiveMark MarkLive() { return {HashGameFields(game), GameRandomState()}; }

class InstantReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToFreshGame(777);
    ResetProgramTick();
    driver.runTick = RunProgramTick;
  }
  void TearDown() override { ResetProgramTick(); }

  // The first ball (partly in slow motion), then the sheet slides in.
  void BowlFirstBall() {
    ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
    ASSERT_TRUE(driver.BowlBall(ReplayPlan(1))) << driver.failure();
    ASSERT_TRUE(driver.WaitUntil([] { return game.scoreSheetSlide == 0; })) << driver.failure();
  }

  // R down for one tick, then up: the replay starts on that tick.
  void PressR() { ASSERT_TRUE(driver.Press(kKeyR)) << driver.failure(); }

  GameDriver driver;
};

TEST_F(InstantReplay, PlaysTheLastBallOnACopyAndLeavesTheLiveGameAsItWas) {
  BowlFirstBall();
  const LiveMark before = MarkLive();
  const int16_t marks0 = game.ballMarks[0];
  PressR();
  ASSERT_TRUE(PlaybackRunning());
  EXPECT_EQ(game.replayShow.caption, 1);
  // The copy starts where the ball was set up: the bowler at the back of the
  // stance, the sheet out of sight, the ball not yet scored.
  EXPECT_FLOAT_EQ(game.bowlerY, 929);
  EXPECT_GT(game.scoreSheetSlide, 190);
  EXPECT_EQ(game.ballMarks[0], -1);

  long ticks = 0, deckTicks = 0, followTicksAfterDeck = 0;
  float ballYWhenDeckCameraCame = 0;
  bool scoredInTheReplay = false;
  while (PlaybackRunning()) {
    ASSERT_LT(ticks, 40000) << "the replay ends with the ball";
    EXPECT_EQ(game.replayShow.caption, 1);
    if (game.replayShow.deckCamera == 1) {
      if (deckTicks++ == 0) ballYWhenDeckCameraCame = game.ballY;
      EXPECT_EQ(game.ballReturnStage, 0) << "the machine's cycle is watched by the follow camera";
    } else if (deckTicks > 0) {
      if (followTicksAfterDeck++ == 0) {
        EXPECT_GT(game.ballReturnStage, 0) << "the follow camera comes back with the cycle";
      }
    }
    scoredInTheReplay = scoredInTheReplay || game.ballMarks[0] == marks0;
    ASSERT_TRUE(driver.Tick()) << driver.failure();
    ++ticks;
  }
  EXPECT_TRUE(scoredInTheReplay);
  EXPECT_LT(ticks, static_cast<long>(PlaybackTicksPlayed()))
      << "the wait before the throw plays faster";
  // The camera beside the deck comes a good way up the lane from the pins
  // (2 s of a ball partly slowed down) and stays while they fall, until the
  // machine starts its cycle.
  EXPECT_GT(ballYWhenDeckCameraCame, 100);
  EXPECT_GT(deckTicks, 3000);
  EXPECT_GT(followTicksAfterDeck, 1500) << "the follow camera watches the cycle";
  EXPECT_EQ(game.replayShow.caption, 0);
  EXPECT_EQ(game.replayShow.deckCamera, 0);
  EXPECT_TRUE(MarkLive() == before);

  // The game goes on as if nothing had happened: the next ball comes out as
  // it does without the replay.
  ASSERT_TRUE(driver.BowlBall(ReplayPlan(2))) << driver.failure();
  const LiveMark withReplay = MarkLive();
  ResetToFreshGame(777);
  ResetProgramTick();
  GameDriver twin;
  twin.runTick = RunProgramTick;
  ASSERT_TRUE(twin.StartGameFromTitle() && twin.BowlBall(ReplayPlan(1))) << twin.failure();
  ASSERT_TRUE(twin.WaitUntil([] { return game.scoreSheetSlide == 0; })) << twin.failure();
  ASSERT_TRUE(twin.Press(kKeyR)) << "R pressed and released: the twin's keys match";
  ASSERT_TRUE(PlaybackRunning());
  EndPlayback();
  ASSERT_TRUE(twin.BowlBall(ReplayPlan(2))) << twin.failure();
  EXPECT_TRUE(MarkLive() == withReplay);
}

// A key or a click ends the replay at once; what ended it does not act in
// the live game, and a key pressed for it does nothing until it is let go.
TEST_F(InstantReplay, AnyKeyOrClickEndsItAndDoesNotActInTheLiveGame) {
  BowlFirstBall();
  // Holding the ball, so a click would start the aim and a key would step.
  ASSERT_TRUE(driver.HoldUntil(39, [] { return game.ballHoldState == 1; })) << driver.failure();
  ASSERT_TRUE(driver.WaitUntil([] { return game.scoreSheetSlide == 0; })) << driver.failure();
  const float bowlerX = game.ballX;

  struct Ender {
    const char* what;
    int key;  // 0: a left click
  };
  for (const Ender ender : {Ender{"Left", 37}, Ender{"Enter", 13}, Ender{"Escape", 27},
                            Ender{"R again", kKeyR}, Ender{"a click", 0}}) {
    // The waiting game still ticks (the cursor turns), so each round marks it anew.
    const LiveMark before = MarkLive();
    PressR();
    ASSERT_TRUE(driver.Wait(1500)) << driver.failure();
    ASSERT_TRUE(PlaybackRunning()) << ender.what;
    if (ender.key)
      game.keyDown[ender.key] = 1;
    else
      game.leftButtonClicked = 1;
    ASSERT_TRUE(driver.Tick()) << driver.failure();
    EXPECT_FALSE(PlaybackRunning()) << ender.what;
    EXPECT_TRUE(MarkLive() == before) << ender.what;
    // Still held for a while: the live game does not see it.
    ASSERT_TRUE(driver.Wait(300)) << driver.failure();
    EXPECT_EQ(game.screenMode, InGame) << ender.what;
    EXPECT_EQ(game.throwStage, 0) << ender.what;
    EXPECT_FLOAT_EQ(game.ballX, bowlerX) << ender.what;
    EXPECT_FALSE(PlaybackRunning()) << ender.what;
    if (ender.key) game.keyDown[ender.key] = 0;
    ASSERT_TRUE(driver.Wait(1)) << driver.failure();
  }
  // Let go and pressed again, the key acts as ever.
  ASSERT_TRUE(driver.HoldFor(37, 40)) << driver.failure();
  EXPECT_LT(game.ballX, bowlerX);
}

TEST_F(InstantReplay, NeedsAFinishedBallOfThisGameAndTheSheetIn) {
  ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
  ASSERT_TRUE(driver.WaitUntil([] { return game.scoreSheetSlide == 0; })) << driver.failure();
  PressR();
  EXPECT_FALSE(PlaybackRunning()) << "the first ball of a game has nothing to replay";

  ASSERT_TRUE(driver.BowlBall(ReplayPlan(0))) << driver.failure();
  PressR();
  EXPECT_FALSE(PlaybackRunning()) << "the sheet is still sliding in";
  ASSERT_TRUE(driver.WaitUntil([] { return game.scoreSheetSlide == 0; })) << driver.failure();
  ASSERT_TRUE(driver.HoldUntil(39, [] { return game.ballHoldState == 1; })) << driver.failure();
  ASSERT_TRUE(driver.Press(13)) << driver.failure();  // aiming
  PressR();
  EXPECT_FALSE(PlaybackRunning()) << "not once the throw has begun";

  // Out of the game and into a new one: the old game's balls are gone.
  ASSERT_TRUE(driver.ReturnToTitle() && driver.StartGameFromTitle()) << driver.failure();
  ASSERT_TRUE(driver.WaitUntil([] { return game.scoreSheetSlide == 0; })) << driver.failure();
  PressR();
  EXPECT_FALSE(PlaybackRunning());
}

}  // namespace
