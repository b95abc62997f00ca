// The save folder of a game installed where its player may not write.
#include "platform/save_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/user_folder.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  // Keeps the name's pointer without copying it, so the name must outlive the object; the tests
  // pass literals. A null value unsets the variable.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, since setenv may invalidate what getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was not set at all, which differs from being set to "": the destructor
  // then unsets it.
  std::optional<std::string> old_;
};

TEST(SaveFolder, ReadOnlyGameFolderSavesInThePlayersFolderMadeForIt) {
  TempFolder home;
  const std::string data = home.path() + "/data-home";
  ScopedVariable xdg("XDG_DATA_HOME", data.c_str());
  fs::create_directory("game");
  fs::current_path("game");
  fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits don't stop a user such as root, so the test tries a real write and skips when
  // it succeeds.
  if (std::ofstream("probe").is_open()) GTEST_SKIP() << "this user can write to a read-only folder";
  // The data-home folder doesn't exist beforehand, so choosing the save folder has to create it
  // and its parent.
  EXPECT_EQ(ChooseSaveFolder(), data + "/quorvex/");
  EXPECT_TRUE(fs::is_directory(data + "/quorvex"));
  fs::current_path(home.path());
}

TEST(UserFolder, FollowsXdgDataHomeElseTheHomeFolder) {
  {
    ScopedVariable xdg("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(UserFolder(), "/srv/data/quorvex/");
  }
  // Declared after the first block, where XDG_DATA_HOME alone decides; from here on HOME is the
  // fallback, first for a relative path and then for an unset variable.
  ScopedVariable home("HOME", "/home/player");
  {
    ScopedVariable xdg("XDG_DATA_HOME", "relative/data");  // to be ignored
    EXPECT_EQ(UserFolder(), "/home/player/.local/share/quorvex/");
  }
  ScopedVariable xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(UserFolder(), "/home/player/.local/share/quorvex/");
}

}  // namespace
