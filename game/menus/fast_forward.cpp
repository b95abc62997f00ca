/*
 * Runs the given tick once before testing anything, then repeats it while the state that tick left
 * still allows fast-forward, up to the limit.
 */
#include "game/menus/fast_forward.h"

#include "game/menus/game_tick.h"
#include "game/shell/state/game_state.h"
#include "platform/virtual_keys.h"

bool FastForwardApplies() {
  return game.keyDown[kKeySpace] != 0 && game.screenMode == InGame && game.ballHoldState == 2;
}

int RunTimerPeriod() { return RunTimerPeriod(GameTick); }

int RunTimerPeriod(void (*tick)()) {
  int ticks = 0;
  do {
    tick();
    ++ticks;
  } while (ticks < kFastForwardTicks && FastForwardApplies());
  return ticks;
}
