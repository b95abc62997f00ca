#include "game/shell/sim_timer.h"

#include "game/replay/program_tick.h"
#include "game/shell/key_taps.h"
#include "game/shell/state/game_state.h"

// The lock spans the whole period: input and frames see its ticks as one.
void SimTimerTick() {
  std::lock_guard<std::mutex> lock(gameMutex);
  RunProgramPeriod();
  EndKeyPeriod();
}
