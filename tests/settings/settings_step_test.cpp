/*
 * Drives LoadSettingsAndCreateWindow with a fake configuration program and a fake window, both
 * passed in as hooks. The fakes log their calls in file-scope variables and take their answers
 * from others, which the fixture resets before a test. A test prepares the settings file and these
 * answers, calls Run, then checks the logged calls, the message boxes and the global game state.
 */
#include "settings/step/settings_step.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/state/game_state.h"
#include "platform/message_box.h"
#include "settings/settings_file.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_folder.h"

namespace {

// The configuration program as the step sees it.
int launches = 0;
std::string launchedPath;
LaunchResult launchResult = LaunchResult::Finished;
std::optional<std::vector<uint8_t>> programWrites;  // what "config" leaves behind
// Writes the file before it returns, as a real program would before it exits, so the step can read
// it straight afterwards. With programWrites empty it behaves like a user who cancels.
LaunchResult FakeLauncher(const char* path) {
  ++launches;
  launchedPath = path;
  if (programWrites) WriteFile(kSettingsFileName, *programWrites);
  return launchResult;
}

struct WindowCall {
  std::string title;
  int width, height, depth, refresh;
  bool fullScreen;
};
std::vector<WindowCall> windowCalls;
bool windowSucceeds = true;
std::optional<std::pair<int, int>> displayGives;  // a display without the mode asked for
// Logs the call before deciding the result, so failed attempts are counted too. The actual size is
// written only when displayGives is set; otherwise the values the caller put there stand.
bool FakeCreateWindow(const char* title, int width, int height, int depth, int refresh,
                      bool fullScreen, int* actualWidth, int* actualHeight) {
  windowCalls.push_back({title, width, height, depth, refresh, fullScreen});
  if (!windowSucceeds) return false;
  if (displayGives) {
    *actualWidth = displayGives->first;
    *actualHeight = displayGives->second;
  }
  return true;
}

class SettingsStep : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }

  // Also called between the rows of a table test, because the fakes' variables and game outlive a
  // single run. It leaves the settings file on disk alone.
  void Reset() {
    boxes.clear();
    launches = 0;
    launchedPath.clear();
    launchResult = LaunchResult::Finished;
    programWrites.reset();
    windowCalls.clear();
    windowSucceeds = true;
    displayGives.reset();
    game = GameState{};
    game.soundEnabled = 7;  // so the test sees the step write it
  }

  bool Run() {
    SettingsStepHooks hooks;
    hooks.runConfigProgram = FakeLauncher;
    hooks.createGameWindow = FakeCreateWindow;
    return LoadSettingsAndCreateWindow("Quorvex", hooks);
  }

  TempFolder folder;
  MessageRecorder messages;
  // Refers into messages, so it must be declared after it: members are initialised in the order of
  // declaration.
  std::vector<MessageRecorder::Box>& boxes = messages.boxes;
};

struct Expected {
  int width, height, depth, refresh, soundEnabled;
};

// Expects the screen size to equal the requested size, so it does not fit a test that sets
// displayGives. The ASSERT leaves only this helper, but it keeps windowCalls[0] from being read
// when no window was asked for.
void ExpectWindow(const Expected& e, const std::string& label) {
  ASSERT_EQ(windowCalls.size(), 1u) << label;
  const WindowCall& call = windowCalls[0];
  EXPECT_EQ(call.title, "Quorvex") << label;
  EXPECT_EQ(call.width, e.width) << label;
  EXPECT_EQ(call.height, e.height) << label;
  EXPECT_EQ(call.depth, e.depth) << label;
  EXPECT_EQ(call.refresh, e.refresh) << label;
  EXPECT_TRUE(call.fullScreen) << label;
  EXPECT_EQ(game.soundEnabled, e.soundEnabled) << label;
  EXPECT_EQ(game.screenWidth, e.width) << label;
  EXPECT_EQ(game.screenHeight, e.height) << label;
}

// Goes through EncodeSettings so that the byte layout is not repeated here.
std::vector<uint8_t> File(uint8_t sound, int32_t resolution, int32_t depth, int32_t refresh) {
  uint8_t bytes[kSettingsFileSize];
  EncodeSettings(Settings{sound, resolution, depth, refresh}, bytes);
  return {bytes, bytes + sizeof bytes};
}

std::vector<uint8_t> Prefix(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST_F(SettingsStep, FileContentsGiveTheWindowMode) {
  // Sound is 0 here because an existing file that is too short to hold the sound byte turns sound
  // off, whereas a missing file leaves it on.
  const Expected fallback{1024, 768, 32, 75, 0};
  const std::vector<uint8_t> full = File(1, 1, 0, 0);  // 800 x 600, 16 bits, 60 Hz
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
    Expected expected;
  };
  // Each index falls back on its own: resolution -1 gives 1024 x 768 but keeps the 16 bits and 60
  // Hz from the file. The first invalid indices are 6, 2 and 8, just past the last valid 5, 1 and
  // 7. Sound is on for exactly 1, so 2 and 255 count as off.
  std::vector<Case> cases = {
      {"config's defaults", File(1, 2, 1, 3), {1024, 768, 32, 75, 1}},
      {"640x480 16 bits", File(1, 0, 0, 0), {640, 480, 16, 60, 1}},
      {"every resolution 5", File(1, 5, 1, 6), {1600, 1200, 32, 120, 1}},
      {"refresh 7 is the default rate", File(1, 4, 1, 7), {1280, 1024, 32, 0, 1}},
      {"resolution -1", File(1, -1, 0, 0), {1024, 768, 16, 60, 1}},
      {"indices past the tables", File(1, 6, 2, 8), {1024, 768, 32, 75, 1}},
      {"extreme indices", File(1, INT32_MIN, INT32_MAX, INT32_MIN), {1024, 768, 32, 75, 1}},
      {"soundOn 0", File(0, 3, 1, 4), {1152, 864, 32, 85, 0}},
      {"soundOn 2", File(2, 3, 1, 4), {1152, 864, 32, 85, 0}},
      {"soundOn 255", File(255, 3, 1, 4), {1152, 864, 32, 85, 0}},
      {"longer than 13 bytes", [&] {
         // Works on a copy because the loop below still needs full at its 13 bytes. The seven
         // extra bytes must change nothing.
         auto b = full;
         b.insert(b.end(), {2, 2, 2, 2, 2, 2, 2});
         return b;
       }(), {800, 600, 16, 60, 1}},
  };
  // Every short length: the fields it holds count, the rest take their fallback.
  for (size_t size = 0; size < kSettingsFileSize; ++size) {
    // The fields end at bytes 1, 5, 9 and 13. With 7 bytes, for example, sound and resolution
    // count, while depth stays 32 and refresh 75. The loop stops at 12, so refresh is never
    // complete.
    Expected e = fallback;
    if (size >= 1) e.soundEnabled = 1;
    if (size >= 5) e.width = 800, e.height = 600;
    if (size >= 9) e.depth = 16;
    cases.push_back({"short file", Prefix(full, size), e});
  }
  for (const Case& c : cases) {
    const std::string label = std::string(c.label) + " (" + std::to_string(c.bytes.size()) + " bytes)";
    Reset();
    // Has to replace the previous row's file completely: the 20-byte row is followed by an empty
    // one.
    WriteFile(kSettingsFileName, c.bytes);
    EXPECT_TRUE(Run()) << label;
    ExpectWindow(c.expected, label);
    EXPECT_EQ(launches, 0) << label << ": an existing file is never questioned";
    EXPECT_TRUE(boxes.empty()) << label;
  }
}

TEST_F(SettingsStep, MissingFileRunsConfigAndUsesWhatItWrote) {
  programWrites = File(0, 1, 0, 2);
  EXPECT_TRUE(Run());
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(launchedPath, "./config");
  ExpectWindow({800, 600, 16, 72, 0}, "written by config");
  EXPECT_TRUE(boxes.empty());
}

// Nothing is written, so the file is still missing after the launch. The step goes on with the
// fallbacks and does not treat this as an error.
TEST_F(SettingsStep, ConfigCancelledGivesTheFallbacksWithSoundOn) {
  EXPECT_TRUE(Run());
  EXPECT_EQ(launches, 1);
  ExpectWindow({1024, 768, 32, 75, 1}, "nothing written");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsStep, DirectoryNamedLikeTheFileCountsAsUnreadable) {
  std::filesystem::create_directory(kSettingsFileName);
  EXPECT_TRUE(Run());
  EXPECT_EQ(launches, 1);
  ExpectWindow({1024, 768, 32, 75, 1}, "directory");
}

TEST_F(SettingsStep, ConfigThatCannotStartIsReportedThenFallbacksUsed) {
  // A program that cannot be started costs one message box, but the step still succeeds and
  // creates the window.
  launchResult = LaunchResult::StartFailed;
  EXPECT_TRUE(Run());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error executing config program");
  EXPECT_EQ(boxes[0].caption, "WAIT FOR CONFIG ERROR");
  EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
  ExpectWindow({1024, 768, 32, 75, 1}, "config missing");
}

TEST_F(SettingsStep, FailedWaitEndsTheStepWithoutAWindow) {
  launchResult = LaunchResult::WaitFailed;
  programWrites = File(1, 0, 0, 0);  // even a file written meanwhile is not read
  // Known sizes, so that the checks below can tell that the failed step left them alone.
  game.screenWidth = 1024;
  game.screenHeight = 768;
  EXPECT_FALSE(Run());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error waiting for program to start");
  EXPECT_EQ(boxes[0].caption, "WAIT FOR CONFIG ERROR");
  EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
  EXPECT_TRUE(windowCalls.empty());
  EXPECT_EQ(game.screenWidth, 1024);
  EXPECT_EQ(game.screenHeight, 768);
  // Reset put 7 here, so 1 shows that the step sets sound before it gives up.
  EXPECT_EQ(game.soundEnabled, 1);
}

TEST_F(SettingsStep, FailedWindowIsReportedAndTheChosenSizeStored) {
  WriteFile(kSettingsFileName, File(1, 1, 1, 3));
  windowSucceeds = false;
  EXPECT_FALSE(Run());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "AHH... It blew up creating the window!");
  EXPECT_EQ(boxes[0].caption, "SHUTDOWN ERROR");
  EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
  // The size from the file is stored although no window exists and the step returned false.
  EXPECT_EQ(game.screenWidth, 800);
  EXPECT_EQ(game.screenHeight, 600);
}

TEST_F(SettingsStep, ScreenSizeFollowsTheModeTheDisplayGave) {
  WriteFile(kSettingsFileName, File(1, 5, 1, 3));
  // The window is asked for at 1600 x 1200, but game must hold the size reported back, 1024 x 768.
  displayGives = std::make_pair(1024, 768);
  EXPECT_TRUE(Run());
  EXPECT_EQ(windowCalls.at(0).width, 1600);
  EXPECT_EQ(game.screenWidth, 1024);
  EXPECT_EQ(game.screenHeight, 768);
}

}  // namespace
