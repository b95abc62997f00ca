// The game's entry: the real platform behind every step of RunGame.
//
//   quorvex                 the game
//   quorvex --replay FILE   plays the whole game of a replay file (Escape leaves)
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "game/render/frame.h"
#include "game/menus/high_scores.h"
#include "game/assets/asset_catalogue.h"
#include "game/shell/game_window.h"
#include "game/replay/playback.h"
#include "game/replay/replay_files.h"
#include "game/shell/program_entry.h"
#include "game/shell/replay_start.h"
#include "settings/step/settings_step.h"
#include "game/shell/sim_timer.h"
#include "game/shell/window_events.h"
#include "game/sim/lane_oil.h"
#include "game/sim/sound_cue.h"
#include "platform/command_line.h"
#include "platform/process_launch.h"
#include "platform/program_folder.h"
#include "platform/save_folder.h"
#include "platform/sdl/sdl_cue_player.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_message_box.h"
#include "platform/sdl/sdl_process.h"
#include "platform/tick_timer.h"
#include "platform/utf8_path.h"
#include "platform/sdl/sdl_window.h"

namespace {

// Builds the file list in Cue order, so index i in the player is the cue with value i. The sink is
// set only when the player opened.
void OpenSoundCues() {
  const char* files[kCueCount];
  for (int i = 0; i < kCueCount; ++i) files[i] = CueFileName(static_cast<Cue>(i));
  if (OpenCuePlayer(files, kCueCount)) SetCueSink(PlayDecodedCue);
}

// The sink is cleared first, so no new cue is sent to a player that is closing.
void CloseSoundCues() {
  SetCueSink(nullptr);
  CloseCuePlayer();
}

// The settings step gets the config program launcher and the window creation as hooks and decides
// itself when to call them.
bool OpenWindowFromSettings(const char* title) {
  SettingsStepHooks hooks;
  hooks.runConfigProgram = RunProgramAndWait;
  hooks.createGameWindow = CreateGameWindow;
  return LoadSettingsAndCreateWindow(title, hooks);
}

bool StartSimTimer() { return StartTickTimer(SimTimerTick); }

// No tick runs after this: a replay still playing gives the live game back
// before the shutdown saves its table.
void StopSimTimer() {
  StopTickTimer();
  std::lock_guard<std::mutex> lock(gameMutex);
  EndPlayback();
}

void SaveFinishedGame() { SaveFinishedGameReplay(static_cast<int64_t>(std::time(nullptr))); }

// The command line is outside input: nothing, or --replay and one file.
bool ReadCommandLine(int argc, char** argv) {
  const std::vector<std::string> args = Utf8Arguments(argc, argv);
  if (args.size() <= 1) return true;
  if (args.size() == 3 && args[1] == "--replay" && !args[2].empty()) {
    // Named from here: the game may move to its own folder before it reads it.
    static std::string path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(args[2]), error);
    path = error ? args[2] : Utf8FromPath(absolute);
    replayFileToPlay = path.c_str();
    return true;
  }
  std::fprintf(stderr, "usage: quorvex [--replay FILE]\n");
  return false;
}

// Whole seconds only: a run that starts 0.9 s into a second and lasts 0.2 s counts as 1 second.
int64_t ClockSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace

int main(int argc, char** argv) {
  if (!ReadCommandLine(argc, argv)) return 2;
  InstallSdlMessageBoxes();
  if (!ChangeToProgramFolderIfNoData())
    std::fprintf(stderr, "Quorvex: no data/ folder here or beside the program.\n");
  SetSaveFolder(ChooseSaveFolder());
  static const std::string scoresPath = SavePath("highscores.dat");
  highScoreFileName = scoresPath.c_str();

  GameProgram program;
  program.loadHighScores = LoadHighScores;
  program.constructModels = ConstructModels;
  program.loadModels = LoadModels;
  program.openSoundCues = OpenSoundCues;
  program.loadSettingsAndCreateWindow = OpenWindowFromSettings;
  program.generateLaneOil = GenerateLaneOil;
  program.prepareReplays = PrepareReplays;
  program.startTimer = StartSimTimer;
  program.stopTimer = StopSimTimer;
  program.destroyGameWindow = DestroyGameWindow;
  program.closeSoundCues = CloseSoundCues;
  program.clockSeconds = ClockSeconds;
  program.loop.pollEvent = PollWindowEvent;
  program.loop.dispatchEvent = DispatchWindowEvent;
  program.loop.drawFrame = DrawFrame;
  program.loop.swapBuffers = SwapSdlWindow;
  program.loop.writeHighScores = WriteHighScoreFile;
  program.loop.saveFinishedGame = SaveFinishedGame;

  const int exitCode = RunGame(program);
  ShutDownSdl();
  return exitCode;
}
