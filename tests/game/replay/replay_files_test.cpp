// Replay files beside the high-score table: the old ones cleared out, none
// that a row needs; a folder that cannot hold them loses the replay and
// nothing else; each row's replay kept beside the table and proven by playing
// it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/menus/high_score_links.h"
#include "game/menus/high_scores.h"
#include "game/replay/high_score_proof.h"
#include "game/replay/program_tick.h"
#include "game/replay/replay_files.h"
#include "game/shell/state/game_state.h"
#include "platform/utf8_path.h"
#include "tests/game/replay/replay_games.h"
#include "tests/support/fresh_game.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kNow = 1766000000;

class ReplayFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToFreshGame(4711);
    ResetProgramTick();
    highScoreFileName = "highscores.dat";
    LoadHighScores();  // no file: the defaults, 200 down to 20
  }
  void TearDown() override { ResetProgramTick(); }

  // A whole game, its replay written: the score it made.
  int16_t PlayAndSave() {
    PlayedGame live;
    EXPECT_TRUE(PlayRecordedGame(driver, &live)) << driver.failure();
    EXPECT_TRUE(SaveFinishedGameReplay(kNow));
    return live.frameTotals.empty() ? -1 : live.frameTotals[9];
  }

  // Enter out of the finished game, initials ABC, Enter: the row saved.
  int EnterInitials() {
    EXPECT_TRUE(driver.Press(13)) << driver.failure();
    EXPECT_EQ(game.screenMode, HighScores);
    const int row = game.entryRow;
    for (uint8_t key : {'A', 'B', 'C'}) {
      game.lastKeyCode = key;
      EXPECT_TRUE(driver.Tick()) << driver.failure();
    }
    EXPECT_TRUE(driver.Press(13)) << driver.failure();
    EXPECT_TRUE(SaveRequestedHighScores(WriteHighScoreFile));
    return row;
  }

  static std::vector<std::string> Replays() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ReplayFolder()))
      if (entry.path().extension() == ".qvr") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder scratch;
  GameDriver driver;
};

TEST_F(ReplayFiles, TheRowOfAGameLinksToItsReplayAndIsProvenByIt) {
  const int16_t score = PlayAndSave();
  const std::string name = game.finishedGameReplay;
  const int row = EnterInitials();
  ASSERT_GE(row, 0);
  ASSERT_EQ(game.highScores[row], score);
  EXPECT_EQ(std::string(game.highScoreReplays[row]), name);
  EXPECT_EQ(game.highScoreProven[row], 0) << "proven only at the next start";
  // The table's own file stays 50 bytes; the link lives beside it.
  EXPECT_EQ(fs::file_size("highscores.dat"), 50u);
  std::ifstream links(HighScoreLinksFileName());
  std::vector<std::string> lines;
  for (std::string line; std::getline(links, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[row], name);
  EXPECT_EQ(lines[row == 0 ? 1 : 0], "-");

  // The next start: the table, its links, and the proofs.
  game = GameState{};
  LoadHighScores();
  EXPECT_EQ(std::string(game.highScoreReplays[row]), name);
  ProveHighScores();
  for (int r = 0; r < 10; ++r) EXPECT_EQ(game.highScoreProven[r], r == row ? 1 : 0) << r;
  EXPECT_TRUE(fs::exists(ReplayFolder() + "/" + kProofsFileName));

  // The proof is kept: a changed score in the table is not proven by it...
  game.highScores[row] = static_cast<int16_t>(score + 1);
  ProveHighScores();
  EXPECT_EQ(game.highScoreProven[row], 0);
  // ...nor is a damaged file, played again because it has changed.
  game.highScores[row] = score;
  fs::resize_file(ReplayFolder() + "/" + name, fs::file_size(ReplayFolder() + "/" + name) - 1);
  ProveHighScores();
  EXPECT_EQ(game.highScoreProven[row], 0);
}

// The newest 100 stay; of the older ones only those a row links to or whose
// score stands in the table.
TEST_F(ReplayFiles, OldReplaysAreClearedOutButNoneTheTableNeeds) {
  fs::create_directories(ReplayFolder());
  std::vector<std::string> old;
  for (int i = 0; i < 110; ++i) {
    // Scores above the default table's 200..20, but for one of 100.
    const int score = i == 3 ? 100 : 101 + i;
    const std::string name =
        "20250101-" + std::to_string(120000 + i) + "-" + std::to_string(score) + ".qvr";
    old.push_back(name);
    std::ofstream(ReplayFolder() + "/" + name) << "an old replay";
  }
  std::sort(old.begin(), old.end());
  std::ofstream(ReplayFolder() + "/notes.txt") << "not a replay";
  std::strcpy(game.highScoreReplays[9], old[0].c_str());
  const int16_t score = PlayAndSave();
  ASSERT_GT(score, 0);

  const std::vector<std::string> left = Replays();
  EXPECT_EQ(left.back(), std::string(game.finishedGameReplay)) << "the new one is the newest";
  std::vector<std::string> expected(old.end() - 99, old.end());
  expected.push_back(old[0]);  // linked from row 10
  expected.push_back(old[3]);  // its score stands in the table
  expected.push_back(game.finishedGameReplay);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_TRUE(fs::exists(ReplayFolder() + "/notes.txt"));
}

// No replays/ here (a file of that name stands in the way): the game goes on,
// says nothing, and the table is saved as ever.
TEST_F(ReplayFiles, AFolderWithoutRoomForReplaysLosesOnlyTheReplay) {
  std::ofstream("replays") << "in the way";
  PlayedGame live;
  ASSERT_TRUE(PlayRecordedGame(driver, &live)) << driver.failure();
  EXPECT_FALSE(SaveFinishedGameReplay(kNow));
  EXPECT_STREQ(game.finishedGameReplay, "");
  const int row = EnterInitials();
  ASSERT_GE(row, 0);
  EXPECT_STREQ(game.highScoreReplays[row], "");
  EXPECT_EQ(fs::file_size("highscores.dat"), 50u);
  EXPECT_FALSE(fs::exists(HighScoreLinksFileName())) << "nothing to link";
}

// Entered before its file is written, the row links to it once it is, and
// asks for the table to be saved again.
TEST_F(ReplayFiles, ARowEnteredBeforeItsFileIsNamedIsLinkedAfterwards) {
  PlayedGame live;
  ASSERT_TRUE(PlayRecordedGame(driver, &live)) << driver.failure();
  ASSERT_TRUE(driver.Press(13)) << driver.failure();
  const int row = game.entryRow;
  ASSERT_GE(row, 0);
  EXPECT_STREQ(game.highScoreReplays[row], "?");
  ASSERT_TRUE(SaveFinishedGameReplay(kNow));
  EXPECT_EQ(std::string(game.highScoreReplays[row]), ReplayFileName(kNow, live.frameTotals[9]));
  EXPECT_NE(game.highScoreSaveRequested, 0);
}

// A save folder named with letters beyond ASCII, as a Windows user's own
// folder can be: the replay lands in that folder's replays/, under no
// misread copy of its name, and proves its row there.
TEST_F(ReplayFiles, ASaveFolderNamedBeyondAsciiHoldsItsReplays) {
  const std::string folder = "Bowling \xC3\x84 J\xC3\xB6rg";  // UTF-8, as the game names files
  fs::create_directories(PathFromUtf8(folder));
  const std::string table = folder + "/highscores.dat";
  highScoreFileName = table.c_str();
  LoadHighScores();
  PlayAndSave();
  const std::string name = game.finishedGameReplay;
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(fs::is_regular_file(PathFromUtf8(folder + "/replays/" + name)));
  const int row = EnterInitials();
  ASSERT_GE(row, 0);

  game = GameState{};
  LoadHighScores();
  ProveHighScores();
  EXPECT_EQ(game.highScoreProven[row], 1);
  std::vector<std::string> made;
  for (const auto& entry : fs::directory_iterator("."))
    made.push_back(Utf8FromPath(entry.path().filename()));
  EXPECT_EQ(made, std::vector<std::string>{folder});
  highScoreFileName = "highscores.dat";
}

}  // namespace
