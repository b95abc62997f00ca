// The game's entry: the real platform behind every step of RunGame.
#include <cstdio>
#include <ctime>
#include <iterator>
#include <string>

#include "game/render/frame.h"
#include "game/menus/high_scores.h"
#include "game/assets/asset_catalogue.h"
#include "game/shell/game_window.h"
#include "game/shell/program_entry.h"
#include "settings/step/settings_step.h"
#include "game/shell/sim_timer.h"
#include "game/shell/window_events.h"
#include "game/sim/lane_oil.h"
#include "game/sim/sound_cue.h"
#include "platform/process_launch.h"
#include "platform/program_folder.h"
#include "platform/save_folder.h"
#include "platform/sdl/sdl_cue_player.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_message_box.h"
#include "platform/sdl/sdl_process.h"
#include "platform/tick_timer.h"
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

// Whole seconds only: a run that starts 0.9 s into a second and lasts 0.2 s counts as 1 second.
int64_t ClockSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace

int main() {
  // Comes first because RunGame reports failures through message boxes.
  InstallSdlMessageBoxes();
  if (!ChangeToProgramFolderIfNoData())
    std::fprintf(stderr, "Quorvex: no data/ folder here or beside the program.\n");
  SetSaveFolder(ChooseSaveFolder());
  // highScoreFileName keeps only the pointer, so the string is static to outlive every use. It
  // must be set before RunGame, whose first hook loads the scores.
  static const std::string scoresPath = SavePath("highscores.dat");
  highScoreFileName = scoresPath.c_str();

  // RunGame and RunMainLoop call these hooks without a null check, so a new hook must be filled in
  // here too.
  GameProgram program;
  program.loadHighScores = LoadHighScores;
  program.constructModels = ConstructModels;
  program.loadModels = LoadModels;
  program.openSoundCues = OpenSoundCues;
  program.loadSettingsAndCreateWindow = OpenWindowFromSettings;
  program.generateLaneOil = GenerateLaneOil;
  program.startTimer = StartSimTimer;
  program.stopTimer = StopTickTimer;
  program.destroyGameWindow = DestroyGameWindow;
  program.closeSoundCues = CloseSoundCues;
  program.clockSeconds = ClockSeconds;
  program.loop.pollEvent = PollWindowEvent;
  program.loop.dispatchEvent = DispatchWindowEvent;
  program.loop.drawFrame = DrawFrame;
  program.loop.swapBuffers = SwapSdlWindow;
  program.loop.writeHighScores = WriteHighScoreFile;

  const int exitCode = RunGame(program);
  // Stays after RunGame, which still shows the frame-rate box once the window is gone.
  ShutDownSdl();
  return exitCode;
}
