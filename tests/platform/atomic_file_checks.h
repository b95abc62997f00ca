// Checks the whole-file helper tests share on every system.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "tests/support/temp_folder.h"

inline std::set<std::string> FolderEntries() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.insert(entry.path().filename().string());
  return names;
}

// A save after `leave` has put something at the temporary name, as an earlier
// save cut short may have: the save succeeds and touches nothing else.
inline void ExpectSaveAfterStaleTemporary(const char* what, const std::function<void()>& leave) {
  TempFolder folder;
  WriteFile("highscores.dat", {9, 9, 9, 9});
  WriteFile("bystander", {5, 5});
  leave();
  const uint8_t bytes[] = {1, 2, 3};
  std::string error;
  ASSERT_TRUE(WriteFileAtomically("highscores.dat", bytes, sizeof bytes, &error)) << what << ": " << error;
  EXPECT_EQ(ReadFile("highscores.dat"), (std::vector<uint8_t>{1, 2, 3})) << what;
  EXPECT_EQ(ReadFile("bystander"), (std::vector<uint8_t>{5, 5})) << what;
  EXPECT_EQ(FolderEntries(), (std::set<std::string>{"highscores.dat", "bystander"})) << what;
}
