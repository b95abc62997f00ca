/*
 * Turns the settings file into a created game window and the matching fields of the shared game
 * state. The file is read once, and a second time after the configuration program has run if it
 * could not be opened; the indices then become a DisplayChoice, which goes to the window hook.
 * gameMutex guards each access to game here, but is released during file reading, the
 * configuration program and window creation.
 */
#include "settings/step/settings_step.h"

#include <string>

#include "game/shell/state/game_state.h"
#include "platform/message_box.h"
#include "platform/save_folder.h"
#include "settings/settings_file.h"

namespace {

// A field a short file does not hold counts as out of range (sound: off).
constexpr Settings kNothingRead{0, -1, -1, -1};

struct DisplayChoice {
  bool soundEnabled = true;
  DisplaySize size{1024, 768};
  int colourDepth = 32;
  int refreshRate = 75;
};

// Only a sound byte of exactly 1 turns sound on. Settings left at kNothingRead give 1024 x 768, 32
// bits and 75 Hz with sound off, whereas an untouched DisplayChoice has sound on.
DisplayChoice ChoiceFrom(const Settings& settings) {
  DisplayChoice choice;
  choice.soundEnabled = settings.soundOn == 1;
  choice.size = ResolutionForIndex(settings.resolutionIndex);
  choice.colourDepth = ColourDepthForIndex(settings.bitDepthIndex);
  choice.refreshRate = RefreshRateForIndex(settings.refreshIndex);
  return choice;
}

void ShowConfigError(const char* text) {
  ShowMessageBox(text, "WAIT FOR CONFIG ERROR", MessageIcon::Information);
}

}  // namespace

bool LoadSettingsAndCreateWindow(const char* title, const SettingsStepHooks& hooks) {
  DisplayChoice choice;  // sound on, 1024 x 768, 32 bits, 75 Hz when nothing is read
  {
    std::lock_guard<std::mutex> lock(gameMutex);
    game.soundEnabled = 1;
  }
  const std::string file = SavePath(kSettingsFileName);
  Settings settings = kNothingRead;
  bool read = ReadSettingsFile(file.c_str(), settings) == SettingsReadResult::Read;
  if (!read) {
    const LaunchResult launch = hooks.runConfigProgram(kConfigProgramPath);
    // A failed start does not end the step: the file is tried again below, and the window is
    // opened either way. Only a failed wait returns early.
    if (launch == LaunchResult::StartFailed) ShowConfigError("Error executing config program");
    if (launch == LaunchResult::WaitFailed) {
      ShowConfigError("Error waiting for program to start");
      return false;
    }
    settings = kNothingRead;
    read = ReadSettingsFile(file.c_str(), settings) == SettingsReadResult::Read;
  }
  if (read) choice = ChoiceFrom(settings);

  bool fullScreen;
  {
    std::lock_guard<std::mutex> lock(gameMutex);
    game.soundEnabled = choice.soundEnabled ? 1 : 0;
    fullScreen = game.fullScreen != 0;
  }
  int width = choice.size.width;
  int height = choice.size.height;
  // width and height are passed by value as the request and by address for the result, so the hook
  // can replace them with the real size.
  const bool created = hooks.createGameWindow(title, width, height, choice.colourDepth,
                                              choice.refreshRate, fullScreen, &width, &height);
  if (!created) {
    ShowMessageBox("AHH... It blew up creating the window!", "SHUTDOWN ERROR",
                   MessageIcon::Information);
    // The hook may have written to these before it failed, so the chosen size is put back.
    width = choice.size.width;
    height = choice.size.height;
  }
  std::lock_guard<std::mutex> lock(gameMutex);
  game.screenWidth = static_cast<int16_t>(width);
  game.screenHeight = static_cast<int16_t>(height);
  return created;
}
