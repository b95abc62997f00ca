#include "game/shell/sim_timer.h"

#include "game/shell/state/game_state.h"
#include "game/menus/game_tick.h"

void SimTimerTick() {
  std::lock_guard<std::mutex> lock(gameMutex);
  GameTick();
}
