// Games recorded as the program's tick records them, written as replay files,
// read back and played again: the same balls, the same sheet, the same final
// state, bit for bit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/high_scores.h"
#include "game/replay/game_fields.h"
#include "game/replay/game_recorder.h"
#include "game/replay/playback.h"
#include "game/replay/program_tick.h"
#include "game/replay/replay_files.h"
#include "game/replay/resimulation.h"
#include "game/shell/state/game_state.h"
#include "game/sim/random_draw.h"
#include "tests/game/replay/replay_games.h"
#include "tests/support/fresh_game.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kNow = 1766000000;  // when the tests say the games were played

class Recording : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToFreshGame(20261218);
    ResetProgramTick();
    highScoreFileName = "highscores.dat";
  }
  void TearDown() override { ResetProgramTick(); }

  // The replay the last finished game left in replays/.
  Replay SavedReplay() {
    Replay replay;
    EXPECT_TRUE(SaveFinishedGameReplay(kNow));
    const std::string name = game.finishedGameReplay;
    std::string why;
    EXPECT_TRUE(ReadReplayFile(ReplayFolder() + "/" + name, &replay, &why)) << name << ": " << why;
    return replay;
  }

  static void ExpectReplaysAsPlayed(const Replay& replay, const PlayedGame& live) {
    const uint64_t before = HashGameFields(game);
    const uint32_t random = GameRandomState();
    const ReplayOutcome outcome = ResimulateReplay(replay);
    ASSERT_TRUE(outcome.sound) << outcome.refusal;
    std::vector<int> pins;
    for (const BallResult& ball : outcome.balls) pins.push_back(ball.pins);
    EXPECT_EQ(pins, live.pinsPerBall);
    std::vector<int16_t> marks(21, -1);
    for (const BallResult& ball : outcome.balls)
      marks[ball.frame == 10 ? 17 + ball.ball : 2 * (ball.frame - 1) + ball.ball - 1] = ball.mark;
    EXPECT_EQ(marks, live.ballMarks);
    EXPECT_EQ(std::vector<int16_t>(outcome.frameTotals, outcome.frameTotals + 10), live.frameTotals);
    EXPECT_EQ(outcome.score, live.frameTotals[9]);
    EXPECT_EQ(outcome.finalHash, live.hashAtTheEnd);
    EXPECT_EQ(HashGameFields(game), before) << "playing it again left the live game alone";
    EXPECT_EQ(GameRandomState(), random);
  }

  TempFolder scratch;
  GameDriver driver;
};

TEST_F(Recording, AWholeGameReplaysToTheSameBallsSheetAndFinalState) {
  PlayedGame live;
  ASSERT_TRUE(PlayRecordedGame(driver, &live)) << driver.failure();
  ASSERT_TRUE(finishedGameWaiting);
  const Replay replay = SavedReplay();
  EXPECT_EQ(replay.score, live.frameTotals[9]);
  EXPECT_EQ(std::string(game.finishedGameReplay), ReplayFileName(kNow, replay.score));
  ExpectReplaysAsPlayed(replay, live);
  // A held key or no input at all is one run: the log grows with what the
  // player did, not with the minutes it took.
  EXPECT_GT(replay.ticks, 100000u);
  EXPECT_LT(replay.log.size(), 400u);
}

// The recording neither reads nor writes anything the game plays on: the
// same player bowls the same game with the program's tick as with GameTick.
TEST_F(Recording, RecordingChangesNothingInTheGame) {
  PlayedGame recorded;
  ASSERT_TRUE(PlayRecordedGame(driver, &recorded)) << driver.failure();
  const uint64_t recordedEnd = HashGameFields(game);

  ResetToFreshGame(20261218);
  ResetProgramTick();
  GameDriver plain;
  ASSERT_TRUE(plain.StartGameFromTitle() && plain.BowlGame(ReplayPlan)) << plain.failure();
  EXPECT_EQ(plain.pinsPerBall(), recorded.pinsPerBall);
  EXPECT_EQ(HashGameFields(game), recordedEnd);
  EXPECT_FALSE(finishedGameWaiting) << "GameTick alone records nothing";
}

// Slow motion in the abandoned game and in the new one; the abandoned game
// leaves no replay, the new one's replay starts where the new game did, on
// the oil the first game left.
TEST_F(Recording, SlowMotionEscapeOutOfAGameAndANewGame) {
  ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
  driver.runTick = RunProgramTick;
  ASSERT_TRUE(driver.BowlBall(ReplayPlan(0)) && driver.BowlBall(ReplayPlan(1))) << driver.failure();
  ASSERT_TRUE(driver.ReturnToTitle()) << driver.failure();
  EXPECT_FALSE(finishedGameWaiting);
  EXPECT_FALSE(SaveFinishedGameReplay(kNow));
  EXPECT_FALSE(fs::exists(ReplayFolder()));

  uint64_t newGameStart = 0;
  driver.beforeTick = [&](long) {
    if (newGameStart == 0 && game.screenMode == InGame) newGameStart = HashGameFields(game);
  };
  ASSERT_TRUE(driver.Press(13) && driver.Press(13)) << driver.failure();  // "Start Bowling", "GO"
  ASSERT_TRUE(driver.Wait(1)) << driver.failure();
  driver.beforeTick = nullptr;
  ASSERT_EQ(game.screenMode, InGame);
  PlayedGame live;
  driver.ClearGameRecord();
  bool ended = false;
  driver.beforeTick = [&](long) {
    if (!ended && game.gameOver == 1) {
      ended = true;
      live.hashAtTheEnd = HashGameFields(game);
      live.ballMarks.assign(game.ballMarks, game.ballMarks + 21);
      live.frameTotals.assign(game.frameTotals, game.frameTotals + 10);
    }
  };
  ASSERT_TRUE(driver.BowlGame(ReplayPlan)) << driver.failure();
  ASSERT_TRUE(driver.Wait(1)) << driver.failure();
  ASSERT_TRUE(ended);
  live.pinsPerBall = driver.pinsPerBall();
  const Replay replay = SavedReplay();
  EXPECT_EQ(HashGameFields(*replay.start), newGameStart);
  ExpectReplaysAsPlayed(replay, live);
}

// quorvex --replay: the whole game plays on a copy to the state it was
// recorded in; a digit slows its ticks down (not the game in it); Escape ends
// it, asks the program to quit, and the live game is back as it was.
TEST_F(Recording, AWholeGamePlaysBackAtTheDigitsPaceAndEscapeLeaves) {
  PlayedGame live;
  ASSERT_TRUE(PlayRecordedGame(driver, &live)) << driver.failure();
  auto replay = std::make_unique<Replay>(SavedReplay());
  const uint64_t ticks = replay->ticks;
  ASSERT_TRUE(driver.ReturnToTitle()) << driver.failure();
  const uint64_t before = HashGameFields(game);
  StartWholeGamePlayback(std::move(replay), true);
  EXPECT_EQ(game.screenMode, InGame);
  EXPECT_EQ(game.replayShow.caption, 1);
  game.keyDown['5'] = 1;
  for (int i = 0; i < 1000; ++i) RunProgramTick();
  EXPECT_NEAR(static_cast<double>(PlaybackTicksPlayed()), 100, 1) << "a tenth of the pace";
  game.keyDown['5'] = 0;
  game.keyDown['0'] = 1;
  while (PlaybackTicksPlayed() < ticks) RunProgramTick();
  game.keyDown['0'] = 0;
  EXPECT_EQ(HashGameFields(game), live.hashAtTheEnd) << "the state the game was recorded in";
  for (int i = 0; i < 2000; ++i) RunProgramTick();
  EXPECT_FALSE(PlaybackFinished()) << "the window holds the game on past its input";
  EXPECT_EQ(game.screenMode, InGame);
  game.keyDown[27] = 1;
  RunProgramTick();
  EXPECT_FALSE(PlaybackRunning());
  EXPECT_NE(game.quitRequested, 0);
  EXPECT_EQ(HashGameFields(game), before);
  game.quitRequested = 0;
}

// A file is written once per game, and the file of a second game in the same
// second with the same score gets a name of its own.
TEST_F(Recording, EachFinishedGameGetsAFileOfItsOwn) {
  PlayedGame first;
  ASSERT_TRUE(PlayRecordedGame(driver, &first)) << driver.failure();
  ASSERT_TRUE(SaveFinishedGameReplay(kNow));
  EXPECT_FALSE(SaveFinishedGameReplay(kNow)) << "one game, one file";
  const std::string firstName = game.finishedGameReplay;

  ResetToFreshGame(20261218);
  highScoreFileName = "highscores.dat";
  PlayedGame second;
  ASSERT_TRUE(PlayRecordedGame(driver, &second)) << driver.failure();
  ASSERT_TRUE(SaveFinishedGameReplay(kNow));
  const std::string secondName = game.finishedGameReplay;
  EXPECT_NE(secondName, firstName);
  EXPECT_EQ(secondName, firstName.substr(0, firstName.size() - 4) + "-2.qvr");
  EXPECT_TRUE(fs::exists(ReplayFolder() + "/" + firstName));
  EXPECT_TRUE(fs::exists(ReplayFolder() + "/" + secondName));
}

}  // namespace
