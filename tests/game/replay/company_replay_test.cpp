// A game three bowlers shared, recorded as the program's tick records it,
// written as a replay file and played again: every bowler's balls, his sheet,
// the winner's score and the final state, bit for bit. A file that names a
// company it cannot hold is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/high_scores.h"
#include "game/replay/check_value.h"
#include "game/replay/game_fields.h"
#include "game/replay/game_recorder.h"
#include "game/replay/high_score_proof.h"
#include "game/replay/program_tick.h"
#include "game/replay/replay_files.h"
#include "game/replay/resimulation.h"
#include "game/shell/state/game_state.h"
#include "game/sim/bowler_turns.h"
#include "platform/virtual_keys.h"
#include "tests/game/replay/replay_games.h"
#include "tests/support/fresh_game.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int64_t kNow = 1766000000;

class CompanyReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToFreshGame(20261219);
    ResetProgramTick();
    highScoreFileName = "highscores.dat";
  }
  void TearDown() override { ResetProgramTick(); }

  // Three bowlers pick a ball each and bowl the game out; the live sheets
  // and digest as the tick that ended it left them.
  void PlayThreeBowlers() {
    driver.runTick = RunProgramTick;
    game.bowlerCount = 3;
    ASSERT_TRUE(driver.Press(kKeyEnter)) << driver.failure();
    for (int b = 0; b < 3; ++b) {
      ASSERT_EQ(game.screenMode, BallSelect);
      ASSERT_TRUE(driver.Press(kKeyLeft) && driver.Press(kKeyEnter)) << driver.failure();
    }
    ASSERT_EQ(game.screenMode, InGame);
    bool ended = false;
    driver.beforeTick = [&](long) {
      if (ended || game.gameOver != 1) return;
      ended = true;
      hashAtTheEnd = HashGameFields(game);
      for (int b = 0; b < 3; ++b) {
        marks[b].assign(game.bowlerMarks[b], game.bowlerMarks[b] + 21);
        totals[b] = FinalTotalOf(b);
      }
    };
    const bool bowled = driver.BowlGame(ReplayPlan);
    driver.beforeTick = nullptr;
    ASSERT_TRUE(bowled) << driver.failure();
    ASSERT_TRUE(ended);
  }

  TempFolder scratch;
  GameDriver driver;
  uint64_t hashAtTheEnd = 0;
  std::vector<int16_t> marks[3];
  int16_t totals[3] = {};
};

TEST_F(CompanyReplay, AGameOfThreeReplaysToEveryBowlersSheetAndTheWinnersScore) {
  PlayThreeBowlers();
  ASSERT_TRUE(finishedGameWaiting);
  ASSERT_TRUE(SaveFinishedGameReplay(kNow));
  Replay replay;
  std::string why;
  const std::string path = ReplayFolder() + "/" + game.finishedGameReplay;
  ASSERT_TRUE(ReadReplayFile(path, &replay, &why)) << why;
  EXPECT_EQ(replay.start->bowlerCount, 3);
  EXPECT_EQ(replay.score, std::max({totals[0], totals[1], totals[2]}));

  const uint64_t before = HashGameFields(game);
  const ReplayOutcome outcome = ResimulateReplay(replay);
  ASSERT_TRUE(outcome.sound) << outcome.refusal;
  EXPECT_EQ(outcome.finalHash, hashAtTheEnd);
  EXPECT_EQ(outcome.bowlerCount, 3);
  std::vector<int16_t> replayed[3];
  for (auto& sheet : replayed) sheet.assign(21, -1);
  int lastBowler = -1, turns = 0;
  for (const BallResult& ball : outcome.balls) {
    ASSERT_TRUE(ball.bowler >= 0 && ball.bowler < 3);
    if (ball.bowler != lastBowler) ++turns;
    lastBowler = ball.bowler;
    replayed[ball.bowler][ball.frame == 10 ? 17 + ball.ball : 2 * (ball.frame - 1) + ball.ball - 1] = ball.mark;
  }
  EXPECT_EQ(turns, 30) << "ten turns each, a whole frame at a time";
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(replayed[b], marks[b]) << "bowler " << b + 1;
    EXPECT_EQ(outcome.bowlerTotals[b], totals[b]) << "bowler " << b + 1;
  }
  EXPECT_EQ(HashGameFields(game), before) << "playing it again left the live game alone";
}

// Each bowler's row links the game's one file, and the file proves each of
// them, from a fresh proof and from the kept one alike; a row whose score no
// bowler reached is not proven by it.
TEST_F(CompanyReplay, TheOneFileProvesEveryBowlersRow) {
  PlayThreeBowlers();
  ASSERT_TRUE(SaveFinishedGameReplay(kNow));
  const std::string name = game.finishedGameReplay;
  for (int row = 0; row < 10; ++row) {
    game.highScores[row] = static_cast<int16_t>(400 - row);
    std::memset(game.highScoreReplays[row], 0, kReplayNameSize);
  }
  for (int row = 0; row < 4; ++row) {
    std::snprintf(game.highScoreReplays[row], kReplayNameSize, "%s", name.c_str());
    game.highScores[row] = row < 3 ? totals[row] : int16_t{301};  // more than any game scores
  }
  for (int pass = 0; pass < 2; ++pass) {
    ProveHighScores();
    for (int row = 0; row < 3; ++row) EXPECT_EQ(game.highScoreProven[row], 1) << "row " << row << ", pass " << pass;
    EXPECT_EQ(game.highScoreProven[3], 0) << "pass " << pass;
  }
}

// The company is part of the game's digest only when there is one.
TEST_F(CompanyReplay, OneBowlersDigestLeavesTheCompanyFieldsOut) {
  GameState a, b;
  b.bowlerMarks[3][4] = 7;
  b.pickingBowler = 2;
  EXPECT_EQ(HashGameFields(a), HashGameFields(b));
  a.bowlerCount = b.bowlerCount = 2;
  EXPECT_NE(HashGameFields(a), HashGameFields(b));
  EXPECT_TRUE(IsCompanyField("bowlerMarks"));
  EXPECT_FALSE(IsCompanyField("ballMarks"));
}

TEST_F(CompanyReplay, AFileNamingACompanyItCannotHoldIsRefused) {
  PlayThreeBowlers();
  ASSERT_TRUE(SaveFinishedGameReplay(kNow));
  Replay replay;
  std::string why;
  ASSERT_TRUE(ReadReplayFile(ReplayFolder() + "/" + game.finishedGameReplay, &replay, &why)) << why;
  const std::vector<uint8_t> good = EncodeReplayFile(replay);
  ASSERT_EQ(good[46], 3);
  struct Case {
    const char* what;
    int16_t bowlers;                     // the header's count
    void (*damage)(GameState& start);    // the start's company
    const char* reason;
  };
  const Case cases[] = {
      {"seven bowlers", 7, nullptr, "a game of 7 bowlers"},
      {"one bowler named", 1, nullptr, "a game of 1 bowlers"},
      {"no company, but a company's snapshot", 0, nullptr, "a start snapshot of"},
      {"a count that differs from the start's", 4, nullptr, "its start names"},
      {"a bowler up outside the company", 3, [](GameState& s) { s.currentBowler = 5; }, "its start names"},
      {"a ball outside the carousel", 3, [](GameState& s) { s.bowlerBalls[1] = -2; }, "its start names"},
      {"a start halfway through", 3, [](GameState& s) { s.bowlerFrameIndex[2] = 4; }, "its start names"},
  };
  for (const Case& c : cases) {
    Replay changed;
    changed.gameVersion = replay.gameVersion;
    changed.checkValue = replay.checkValue;
    changed.startRandom = replay.startRandom;
    changed.ticks = replay.ticks;
    changed.score = replay.score;
    changed.finalHash = replay.finalHash;
    changed.recordedAt = replay.recordedAt;
    changed.log = replay.log;
    changed.start = std::make_unique<GameState>(*replay.start);
    if (c.damage) c.damage(*changed.start);
    std::vector<uint8_t> bytes = EncodeReplayFile(changed);
    bytes[46] = static_cast<uint8_t>(c.bowlers);
    bytes[47] = 0;
    Replay out;
    std::string refusal;
    EXPECT_FALSE(DecodeReplayFile(bytes.data(), bytes.size(), SimulationCheckValue(), &out, &refusal)) << c.what;
    EXPECT_EQ(refusal.rfind(c.reason, 0), 0u) << c.what << ": " << refusal;
  }
}

}  // namespace
