#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "tests/support/fifo_guard.h"
#include "tests/support/temp_folder.h"

namespace {

std::set<std::string> FolderEntries() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(ReadFilePrefix, ReadsAtMostTheCapacity) {
  TempFolder folder;
  WriteFile("f", {1, 2, 3, 4, 5});
  uint8_t buffer[3] = {};
  size_t size = 99;
  ASSERT_TRUE(ReadFilePrefix("f", buffer, sizeof buffer, &size));
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(buffer[2], 3);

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

// A FIFO would keep open() waiting for a writer: start-up would hang.
TEST(ReadFilePrefix, RefusesAFifoWithoutWaitingForAWriter) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo("fifo", 0644), 0);
  uint8_t buffer[4];
  size_t size = 99;
  bool read = true;
  EXPECT_TRUE(ReturnsWithoutWaitingOn("fifo", [&] { read = ReadFilePrefix("fifo", buffer, sizeof buffer, &size); }));
  EXPECT_FALSE(read);
  EXPECT_EQ(size, 0u);
}

TEST(ExistsUnwritable, IsTrueForWhatASaveMustLeaveAlone) {
  TempFolder folder;
  WriteFile("plain", {1});
  std::filesystem::create_directory("dir");
  ASSERT_EQ(::mkfifo("fifo", 0644), 0);
  ASSERT_EQ(::symlink("nowhere", "dangling"), 0);
  EXPECT_FALSE(ExistsUnwritable("missing"));
  EXPECT_FALSE(ExistsUnwritable("plain"));
  EXPECT_FALSE(ExistsUnwritable("dangling"));  // replacing the link harms nothing
  EXPECT_TRUE(ExistsUnwritable("dir"));
  bool unwritable = false;
  EXPECT_TRUE(ReturnsWithoutWaitingOn("fifo", [&] { unwritable = ExistsUnwritable("fifo"); }));
  EXPECT_TRUE(unwritable);
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporary) {
  TempFolder folder;
  WriteFile("scores", {9, 9, 9, 9, 9, 9});
  const uint8_t bytes[] = {1, 2, 3};
  ASSERT_TRUE(WriteFileAtomically("scores", bytes, sizeof bytes, nullptr));
  EXPECT_EQ(ReadFile("scores"), (std::vector<uint8_t>{1, 2, 3}));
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
  WriteFile("taken/inside", {7});
  const uint8_t bytes[] = {1};
  std::string error;
  // A directory cannot be replaced by a file: the rename fails.
  EXPECT_FALSE(WriteFileAtomically("taken", bytes, sizeof bytes, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory("taken"));
  EXPECT_EQ(ReadFile("taken/inside"), std::vector<uint8_t>{7});
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "the temporary file was left behind";
}

TEST(WriteFileAtomically, RepeatedSavesUseOneTemporaryName) {
  TempFolder folder;
  for (uint8_t i = 0; i < 20; ++i) {
    const uint8_t bytes[] = {i, i, i};
    ASSERT_TRUE(WriteFileAtomically("highscores.dat", bytes, sizeof bytes, nullptr));
  }
  EXPECT_EQ(ReadFile("highscores.dat"), (std::vector<uint8_t>{19, 19, 19}));
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"highscores.dat"});
}

// What an earlier save cut short may have left at the temporary name.
TEST(WriteFileAtomically, StaleTemporaryDoesNotSpoilTheNextSave) {
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"garbage longer than the save", [] { WriteFile(".highscores.dat.tmp", std::vector<uint8_t>(500, 0xEE)); }},
      {"a FIFO", [] { ASSERT_EQ(::mkfifo(".highscores.dat.tmp", 0644), 0); }},
      {"a link to another file", [] { ASSERT_EQ(::symlink("bystander", ".highscores.dat.tmp"), 0); }},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    WriteFile("highscores.dat", {9, 9, 9, 9});
    WriteFile("bystander", {5, 5});
    c.leave();
    const uint8_t bytes[] = {1, 2, 3};
    std::string error;
    ASSERT_TRUE(WriteFileAtomically("highscores.dat", bytes, sizeof bytes, &error)) << c.name << ": " << error;
    EXPECT_EQ(ReadFile("highscores.dat"), (std::vector<uint8_t>{1, 2, 3})) << c.name;
    EXPECT_EQ(ReadFile("bystander"), (std::vector<uint8_t>{5, 5})) << c.name;
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"highscores.dat", "bystander"})) << c.name;
  }
}

}  // namespace
