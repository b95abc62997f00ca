// The high-score file against what only POSIX systems have: FIFOs, and
// folder and file permissions.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "tests/game/menus/high_scores_fixture.h"
#include "tests/support/fifo_guard.h"

namespace {

namespace fs = std::filesystem;

// Runs the table's load and save against a folder without write permission, a read-only file and a
// FIFO under the table's name. The permission tests set highScores[0] to 299 first, so that a save
// that went through would change the bytes.
TEST_F(HighScoresTest, UnwritableFolderSavesNothingAndLeavesTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const Bytes old = DefaultBytes();
  WriteFile(old);
  game.highScores[0] = 299;
  fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  SaveHighScores();
  EXPECT_EQ(ReadFile(), old);
  // A single entry means no temporary file was left beside the old table.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

TEST_F(HighScoresTest, ReadOnlyFileIsLeftAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const Bytes old = DefaultBytes();
  WriteFile(old);
  // The folder stays writable, so replacing the file by a rename would still succeed; the old
  // bytes show that this is not done either.
  fs::permissions(fileName, fs::perms::owner_read);
  game.highScores[0] = 299;
  SaveHighScores();
  EXPECT_EQ(ReadFile(), old);
}

// Neither start-up nor shutdown may wait for a writer that never comes.
TEST_F(HighScoresTest, FifoOfThatNameGivesTheDefaultsAndIsLeftAlone) {
  ASSERT_EQ(mkfifo(fileName.c_str(), 0644), 0);
  // Differs from the default 200, so the check after the load proves the defaults were put back.
  game.highScores[0] = 299;
  EXPECT_TRUE(ReturnsWithoutWaitingOn(fileName.c_str(), LoadHighScores));
  EXPECT_EQ(game.highScores[0], 200);
  EXPECT_EQ(Initials(9), "ZED");
  EXPECT_TRUE(ReturnsWithoutWaitingOn(fileName.c_str(), SaveHighScores));
  EXPECT_TRUE(fs::is_fifo(fileName));
}

}  // namespace
