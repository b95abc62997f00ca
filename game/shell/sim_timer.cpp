#include "game/shell/sim_timer.h"

#include "game/shell/game_state.h"
#include "game/sim/game_tick.h"

void SimTimerTick() {
  std::lock_guard<std::mutex> lock(gameMutex);
  GameTick();
}
