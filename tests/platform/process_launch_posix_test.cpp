/*
 * Writes small shell scripts into a temporary folder, runs them through RunProgramAndWait and
 * tells its three results apart: finished, not started, and started but not waited for. Whether a
 * script ran is judged by the file it leaves behind, not by the result alone.
 */
#include "platform/process_launch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

void WriteScript(const std::string& path, const std::string& body, bool executable = true) {
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before anything runs it.
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  ::chmod(path.c_str(), executable ? 0755 : 0644);
}

TEST(ProcessLaunch, RunsTheProgramAndWaitsForItsEnd) {
  TempFolder folder;
  // It writes the file only after a pause: the launcher must have waited.
  WriteScript("config", "sleep 0.2; printf x > Torvik.cfg; exit 3");
  // The script exits with 3 and still counts as Finished: the result says that the program ended,
  // not how.
  EXPECT_EQ(RunProgramAndWait("./config"), LaunchResult::Finished);
  EXPECT_TRUE(std::filesystem::exists("Torvik.cfg")) << "returned before the program ended";
}

TEST(ProcessLaunch, PassesTheEnvironmentOn) {
  TempFolder folder;
  ::setenv("QUORVEX_LAUNCH_TEST", "seen", 1);
  WriteScript("config", "printf \"$QUORVEX_LAUNCH_TEST\" > out");
  EXPECT_EQ(RunProgramAndWait("./config"), LaunchResult::Finished);
  EXPECT_EQ(ReadFile("out"), (std::vector<uint8_t>{'s', 'e', 'e', 'n'}));
}

TEST(ProcessLaunch, ProgramThatCannotStartIsAStartFailure) {
  TempFolder folder;
  EXPECT_EQ(RunProgramAndWait("./config"), LaunchResult::StartFailed) << "missing";
  WriteScript("config", "touch ran", false);
  EXPECT_EQ(RunProgramAndWait("./config"), LaunchResult::StartFailed) << "not executable";
  // The script has to go first, as the directory takes the same name.
  std::filesystem::remove("config");
  std::filesystem::create_directory("config");
  EXPECT_EQ(RunProgramAndWait("./config"), LaunchResult::StartFailed) << "a directory";
  EXPECT_FALSE(std::filesystem::exists("ran"));
}

TEST(ProcessLaunch, NeverSearchesThePath) {
  TempFolder folder;
  std::filesystem::create_directory("bin");
  WriteScript("bin/config", "touch ran");
  // A runnable config now stands in the first folder on PATH while ./config doesn't exist, so a
  // search would find it and leave "ran".
  const std::string path = folder.path() + "/bin:" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(RunProgramAndWait("./config"), LaunchResult::StartFailed);
  EXPECT_FALSE(std::filesystem::exists("ran"));
}

TEST(ProcessLaunch, WaitThatFailsIsAWaitFailure) {
  TempFolder folder;
  WriteScript("config", "exit 0");
  // With SIGCHLD ignored the system reaps the child itself, so the wait fails.
  void (*previous)(int) = std::signal(SIGCHLD, SIG_IGN);
  EXPECT_EQ(RunProgramAndWait("./config"), LaunchResult::WaitFailed);
  // The signal setting belongs to the whole process; left ignored, it would make the waits of
  // later tests fail too.
  std::signal(SIGCHLD, previous);
}

}  // namespace
