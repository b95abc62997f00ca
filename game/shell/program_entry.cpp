/*
 * Runs the program through hooks: the start-up steps in order, then the loop, then a shutdown that
 * stops the timer before the window and the sound cues go. A start-up step that fails closes
 * whichever of the window and cues were opened before it and returns early, so the frame-rate box
 * appears only after the loop has run.
 */
#include "game/shell/program_entry.h"

#include <cstdio>

#include "game/shell/frame_rate_report.h"
#include "game/shell/state/game_state.h"
#include "platform/message_box.h"

namespace {

void ResetEntryState() {
  std::lock_guard<std::mutex> lock(gameMutex);
  game.quitRequested = 0;
  game.ballIndex = 0;
  game.entryRow = -1;
}

}  // namespace

int32_t RunMainLoop(const MainLoopHooks& hooks) {
  int32_t frameCount = 0;
  while (game.quitRequested == 0) {
    if (hooks.saveFinishedGame) hooks.saveFinishedGame();
    SaveRequestedHighScores(hooks.writeHighScores);
    WindowEvent event;
    if (hooks.pollEvent(&event)) {
      if (event.type == WindowEventType::Quit)
        game.quitRequested = 1;
      else
        hooks.dispatchEvent(event);
      // Each pass takes one event, so the queue is emptied before a frame is drawn; after a Quit
      // the loop's condition ends it.
      continue;
    }
    // windowActive is written on this thread only.
    if (game.windowActive) {
      if (hooks.drawFrame() == 0) {
        game.quitRequested = 1;
        // Skips the swap and the count, so the refused frame is not in the returned total.
        continue;
      }
    }
    hooks.swapBuffers();
    ++frameCount;
  }
  return frameCount;
}

int RunGame(const GameProgram& program) {
  ResetEntryState();
  program.loadHighScores();
  program.constructModels();
  if (!program.loadModels()) {
    ShowMessageBox("Couldn't load the model data\\model.ms3d", "Error", MessageIcon::Error);
    return 0;
  }
  // Before the window: the renderer set-up plays the start-up cue.
  program.openSoundCues();
  if (!program.loadSettingsAndCreateWindow("Quorvex")) {
    std::fprintf(stderr, "Quorvex: no game window, so the game ends here.\n");
    program.closeSoundCues();
    return 0;
  }
  program.generateLaneOil();
  if (program.prepareReplays && !program.prepareReplays()) {
    program.destroyGameWindow();
    program.closeSoundCues();
    return 1;
  }

  const int64_t startSeconds = program.clockSeconds();
  if (!program.startTimer()) {
    ShowMessageBox("Couldn't start the game timer", "Error", MessageIcon::Error);
    // The timer never started, so stopTimer is not called on this path.
    program.destroyGameWindow();
    program.closeSoundCues();
    return 0;
  }
  const int32_t frameCount = RunMainLoop(program.loop);

  program.stopTimer();  // no tick may change the high scores being written
  program.destroyGameWindow();
  program.closeSoundCues();
  ShowFrameRateReport(frameCount, program.clockSeconds() - startSeconds);
  return 0;
}
