/*
 * Runs each tick either as one step of the playing replay or as a recorded game tick. The
 * recording brackets GameTick: state and input are noted before it, the outcome after.
 */
#include "game/replay/program_tick.h"

#include "game/menus/fast_forward.h"
#include "game/menus/game_tick.h"
#include "game/replay/game_recorder.h"
#include "game/replay/playback.h"
#include "game/replay/swallowed_keys.h"
#include "game/shell/state/game_state.h"
#include "platform/virtual_keys.h"

namespace {

int16_t replayLatch = 0;

// R pressed, on the game screen between balls with the score sheet in.
bool InstantReplayAsked() {
  if (!game.keyDown[kKeyR]) {
    replayLatch = 0;
    return false;
  }
  // A held R asks once. The latch is set even where no replay can start, so an R pressed too early
  // must be released before it counts.
  if (replayLatch) return false;
  replayLatch = 1;
  return game.screenMode == InGame && game.approachActive == 0 && game.throwStage == 0 &&
         game.scoreSheetSlide == 0;
}

}  // namespace

void RunProgramTick() {
  if (PlaybackRunning()) {
    StepPlayback();
    return;
  }
  HideSwallowedKeys();
  if (InstantReplayAsked()) {
    ShowSwallowedKeys();  // the replay reads the keyboard as it is
    if (StartLastBallReplay()) return;
    HideSwallowedKeys();
  }
  const TickBefore before = NoteTickBefore();
  RecordTickInput();
  GameTick();
  RecordTickOutcome(before);
  ShowSwallowedKeys();
}

int RunProgramPeriod() { return RunTimerPeriod(RunProgramTick); }

void ResetProgramTick() {
  EndPlayback();
  ResetGameRecorder();
  ForgetSwallowedKeys();
  replayLatch = 0;
}
