/*
 * Checks where saves go when the game's folder is writable, how a name is joined to the chosen
 * folder, and what form the player's folder has. An empty folder name means the current folder.
 */
#include "platform/save_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/user_folder.h"
#include "platform/utf8_path.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(SaveFolder, BesideTheGameWhenAFileCanBeMadeThere) {
  TempFolder folder;
  EXPECT_EQ(ChooseSaveFolder(), "");
  EXPECT_TRUE(std::filesystem::is_empty(".")) << "the probe file was left behind";
}

TEST(SaveFolder, SavePathPutsTheNameInTheChosenFolder) {
  EXPECT_EQ(SavePath("Torvik.cfg"), "Torvik.cfg") << "the current folder until one is chosen";
  SetSaveFolder("elsewhere/");
  EXPECT_EQ(SavePath("highscores.dat"), "elsewhere/highscores.dat");
  // The chosen folder outlives the test, so it is set back to the current one.
  SetSaveFolder("");
  EXPECT_EQ(SavePath("Torvik.cfg"), "Torvik.cfg");
}

TEST(SaveFolder, ThePlayersFolderIsAbsoluteAndEndsInASeparator) {
  const std::string folder = UserFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(PathFromUtf8(folder).is_absolute()) << folder;
  EXPECT_TRUE(folder.back() == '/' || folder.back() == '\\') << folder;
}

}  // namespace
