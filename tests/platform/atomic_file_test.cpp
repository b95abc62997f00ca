// The whole-file helpers on every system; atomic_file_posix_test.cpp adds
// FIFOs and links.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/file_kind.h"
#include "platform/utf8_path.h"
#include "platform/whole_file.h"
#include "tests/platform/atomic_file_checks.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(ReadFilePrefix, ReadsAtMostTheCapacity) {
  TempFolder folder;
  WriteFile("f", {1, 2, 3, 4, 5});
  uint8_t buffer[3] = {};
  // Starts at a value no read here can give, so the check below proves the call stored the count
  // itself.
  size_t size = 99;
  // A file longer than the buffer is no error: five bytes into room for three succeeds with size
  // 3, and the rest is dropped without notice.
  ASSERT_TRUE(ReadFilePrefix("f", buffer, sizeof buffer, &size));
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(buffer[2], 3);

  // An empty file is a successful read of zero bytes; just the return value tells it from a
  // refused one, which also reports size 0.
  WriteFile("empty", {});
  ASSERT_TRUE(ReadFilePrefix("empty", buffer, sizeof buffer, &size));
  EXPECT_EQ(size, 0u);
}

TEST(ReadFilePrefix, RefusesMissingFilesAndDirectories) {
  TempFolder folder;
  std::filesystem::create_directory("dir");
  uint8_t buffer[4];
  size_t size = 99;
  EXPECT_FALSE(ReadFilePrefix("missing", buffer, sizeof buffer, &size));
  EXPECT_EQ(size, 0u);
  EXPECT_FALSE(ReadFilePrefix("dir", buffer, sizeof buffer, &size));
  EXPECT_EQ(size, 0u);
}

// A missing name is false because a save there has nothing to destroy, while a directory is true
// because a save cannot write over it.
TEST(ExistsUnwritable, IsTrueForWhatASaveMustLeaveAlone) {
  TempFolder folder;
  WriteFile("plain", {1});
  std::filesystem::create_directory("dir");
  EXPECT_FALSE(ExistsUnwritable("missing"));
  EXPECT_FALSE(ExistsUnwritable("plain"));
  EXPECT_TRUE(ExistsUnwritable("dir"));
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporary) {
  TempFolder folder;
  // Longer than the new contents, so a save that overwrote in place without truncating would leave
  // three 9s at the end and fail the comparison.
  WriteFile("scores", {9, 9, 9, 9, 9, 9});
  const uint8_t bytes[] = {1, 2, 3};
  ASSERT_TRUE(WriteFileAtomically("scores", bytes, sizeof bytes, nullptr));
  EXPECT_EQ(ReadFile("scores"), (std::vector<uint8_t>{1, 2, 3}));
  // The folder started empty, so one entry means the temporary name is gone and just the saved
  // file remains.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST(WriteFileAtomically, FailureLeavesTheOldFileAlone) {
  TempFolder folder;
  std::filesystem::create_directory("taken");
  // The file inside shows that the failed save did not empty or recreate the directory.
  WriteFile("taken/inside", {7});
  const uint8_t bytes[] = {1};
  std::string error;
  // A directory cannot be replaced by a file: the rename fails.
  EXPECT_FALSE(WriteFileAtomically("taken", bytes, sizeof bytes, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory("taken"));
  EXPECT_EQ(ReadFile("taken/inside"), std::vector<uint8_t>{7});
  // The iterator does not descend, so the file inside is not counted and the single entry is the
  // directory.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "the temporary file was left behind";
}

TEST(WriteFileAtomically, RepeatedSavesUseOneTemporaryName) {
  TempFolder folder;
  // Each pass replaces the file the pass before it made; the last has i = 19, hence the three 19s
  // expected.
  for (uint8_t i = 0; i < 20; ++i) {
    const uint8_t bytes[] = {i, i, i};
    ASSERT_TRUE(WriteFileAtomically("highscores.dat", bytes, sizeof bytes, nullptr));
  }
  EXPECT_EQ(ReadFile("highscores.dat"), (std::vector<uint8_t>{19, 19, 19}));
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"highscores.dat"});
}

// What an earlier save cut short may have left at the temporary name.
TEST(WriteFileAtomically, StaleTemporaryDoesNotSpoilTheNextSave) {
  // With 500 old bytes under a 3-byte save, reusing the temporary without truncating it would
  // carry 497 of them into the saved file.
  ExpectSaveAfterStaleTemporary("garbage longer than the save",
                                [] { WriteFile(".highscores.dat.tmp", std::vector<uint8_t>(500, 0xEE)); });
}

// Folder and file names are UTF-8 on every system; 日 is in no single-byte
// code page, so a system that took the bytes for one would miss the file.
TEST(WholeFiles, NamesOutsideAsciiAreUtf8) {
  TempFolder folder;
  const std::string dir = "Bowling \xC3\x84";     // "Bowling Ä"
  // A hex escape takes in every hex digit that follows it; the dot after A5 ends this one.
  const std::string name = dir + "/Torvik \xE6\x97\xA5.cfg";  // "Torvik 日.cfg"
  ASSERT_TRUE(std::filesystem::create_directory(PathFromUtf8(dir)));
  EXPECT_TRUE(FolderAcceptsNewFiles(dir.c_str()));
  const uint8_t bytes[] = {1, 2, 3};
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(name.c_str(), bytes, sizeof bytes, &error)) << error;
  // Looks the file up through the filesystem library, since helpers that all misread the name
  // alike would still agree with each other.
  EXPECT_TRUE(std::filesystem::is_regular_file(PathFromUtf8(dir) / PathFromUtf8("Torvik \xE6\x97\xA5.cfg")));
  EXPECT_EQ(KindOfFile(name.c_str()), FileKind::Regular);
  EXPECT_FALSE(ExistsUnwritable(name.c_str()));
  uint8_t back[8] = {};
  size_t size = 0;
  ASSERT_TRUE(ReadFilePrefix(name.c_str(), back, sizeof back, &size));
  EXPECT_EQ(std::vector<uint8_t>(back, back + size), (std::vector<uint8_t>{1, 2, 3}));
  WholeFile whole;
  ASSERT_EQ(ReadWholeFile(name.c_str(), 100, &whole), WholeFileResult::Read);
  EXPECT_EQ(whole.size, 3u);
  // The round trip must return the same bytes, the slash between folder and file included.
  EXPECT_EQ(Utf8FromPath(PathFromUtf8(name)), name);
}

TEST(FolderAcceptsNewFiles, TrueWhereAFileCanBeMadeAndLeavesNothingBehind) {
  TempFolder folder;
  EXPECT_TRUE(FolderAcceptsNewFiles("."));
  // The probe must clean up after itself, and below, a missing folder must be refused and not
  // created.
  EXPECT_TRUE(FolderEntries().empty());
  EXPECT_FALSE(FolderAcceptsNewFiles("missing"));
  EXPECT_FALSE(std::filesystem::exists("missing"));
}

}  // namespace
