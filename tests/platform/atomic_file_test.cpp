#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace {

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

}  // namespace
