#include "platform/process_launch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/program_folder.h"
#include "platform/utf8_path.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// launch_child.exe is built beside the test program.
fs::path Child() { return PathFromUtf8(ProgramFolder()) / "launch_child.exe"; }

TEST(ProcessLaunch, RunsTheProgramAndWaitsForItsEnd) {
  TempFolder folder;
  const std::string game = "Spiele/Bowling \xC3\x84";  // a folder with a space and an umlaut
  fs::create_directories(PathFromUtf8(game));
  fs::copy_file(Child(), PathFromUtf8(game + "/config.exe"));
  // It leaves its file only after a pause: the launcher must have waited.
  const std::string program = Utf8FromPath(fs::current_path()) + "/" + game + "/config";
  EXPECT_EQ(RunProgramAndWait(program.c_str()), LaunchResult::Finished) << "\".exe\" is added";
  EXPECT_TRUE(fs::exists("launched")) << "returned before the program ended";
  fs::remove("launched");
  EXPECT_EQ(RunProgramAndWait((program + ".exe").c_str()), LaunchResult::Finished);
  EXPECT_TRUE(fs::exists("launched"));
}

TEST(ProcessLaunch, ProgramThatCannotStartIsAStartFailure) {
  TempFolder folder;
  const std::string here = Utf8FromPath(fs::current_path()) + "/";
  EXPECT_EQ(RunProgramAndWait((here + "missing").c_str()), LaunchResult::StartFailed) << "missing";
  std::ofstream("text.exe") << "not a program";
  EXPECT_EQ(RunProgramAndWait((here + "text.exe").c_str()), LaunchResult::StartFailed) << "not a program";
  fs::create_directory("folder.exe");
  EXPECT_EQ(RunProgramAndWait((here + "folder.exe").c_str()), LaunchResult::StartFailed) << "a folder";
}

// "./config" is the program beside the game, never one in the current folder
// or on PATH.
TEST(ProcessLaunch, RelativePathIsTheProgramsOwnFolder) {
  TempFolder folder;
  fs::copy_file(Child(), "cwd_only.exe");
  EXPECT_EQ(RunProgramAndWait("./cwd_only"), LaunchResult::StartFailed) << "in the current folder";
  EXPECT_EQ(RunProgramAndWait("./cmd"), LaunchResult::StartFailed) << "on PATH";
  EXPECT_FALSE(fs::exists("launched"));
  EXPECT_EQ(RunProgramAndWait("./launch_child"), LaunchResult::Finished) << "beside the test program";
  EXPECT_TRUE(fs::exists("launched"));
}

}  // namespace
