/*
 * Stamps each press with the number of periods ended so far, so that a release can tell whether
 * one has ended since and, if not, wait for EndKeyPeriod.
 */
#include "game/shell/key_taps.h"

#include <cstring>

#include "game/shell/state/game_state.h"

namespace {

uint32_t periodsEnded = 0;
uint32_t pressedAtPeriod[256] = {};  // periodsEnded when the key last went down
bool releaseWaiting[256] = {};
bool anyWaiting = false;  // spares the period's walk over the keys when none waits

}  // namespace

void PressKey(uint8_t key) {
  game.keyDown[key] = 1;
  pressedAtPeriod[key] = periodsEnded;
  // A new press cancels a waiting release; otherwise the period's end would lift a key that is
  // held again.
  releaseWaiting[key] = false;
}

void ReleaseKey(uint8_t key) {
  // Pressed and released with periodsEnded at 7, the key waits; released at 8, it goes up at once.
  if (game.keyDown[key] != 0 && pressedAtPeriod[key] == periodsEnded) {
    releaseWaiting[key] = true;
    anyWaiting = true;
    return;
  }
  game.keyDown[key] = 0;
}

void ReleaseAllKeys() {
  std::memset(game.keyDown, 0, sizeof game.keyDown);
  std::memset(releaseWaiting, 0, sizeof releaseWaiting);
  anyWaiting = false;
}

void EndKeyPeriod() {
  ++periodsEnded;
  if (!anyWaiting) return;
  for (int key = 0; key < 256; ++key) {
    if (!releaseWaiting[key]) continue;
    releaseWaiting[key] = false;
    game.keyDown[key] = 0;
  }
  anyWaiting = false;
}
