#include "game/sim/sound_cue.h"

#include "game/shell/state/game_state.h"

namespace {
CueSink cueSink = nullptr;
}

void PlayCue(const char* fileName) {
  if (cueSink && fileName && game.soundEnabled) cueSink(fileName);
}

CueSink SetCueSink(CueSink sink) {
  CueSink previous = cueSink;
  cueSink = sink;
  return previous;
}
