/*
 * Turns a cue into its file name and passes it to the one installed sink, provided there is one
 * and sound is on.
 */
#include "game/sim/sound_cue.h"

#include "game/shell/state/game_state.h"

namespace {

// Indexed by the enum's value, so the order must follow Cue's.
constexpr const char* kCueFiles[kCueCount] = {
    "data/sounds/strike.wav",         "data/sounds/ballreturn.wav", "data/sounds/step.wav",
    "data/sounds/hittrigger.wav",     "data/sounds/rolling.wav",    "data/sounds/gutter.wav",
    "data/sounds/pinsweeperback.wav", "data/sounds/pinsweeperout.wav",
};

CueSink cueSink = nullptr;

}  // namespace

const char* CueFileName(Cue cue) { return kCueFiles[static_cast<int>(cue)]; }

void PlayCue(Cue cue) {
  if (cueSink && game.soundEnabled) cueSink(CueFileName(cue));
}

CueSink SetCueSink(CueSink sink) {
  CueSink previous = cueSink;
  cueSink = sink;
  return previous;
}
