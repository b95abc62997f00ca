/*
 * Keeps a set of key codes and masks them out of keyDown around a live tick. The count lets Hide
 * and Show return at once while the set is empty.
 */
#include "game/replay/swallowed_keys.h"

#include "game/shell/state/game_state.h"

namespace {

uint8_t swallowed[256] = {};
int swallowedCount = 0;

}  // namespace

void SwallowKeys(const uint8_t (&wentDown)[256]) {
  for (int key = 0; key < 256; ++key) {
    if (wentDown[key] && game.keyDown[key] && !swallowed[key]) {
      swallowed[key] = 1;
      ++swallowedCount;
    }
  }
}

void HideSwallowedKeys() {
  if (swallowedCount == 0) return;
  for (int key = 0; key < 256; ++key) {
    if (!swallowed[key]) continue;
    if (game.keyDown[key]) {
      game.keyDown[key] = 0;
    } else {
      // The key was down when swallowed and Show sets it back to 1, so a 0 here means a release
      // since.
      swallowed[key] = 0;
      --swallowedCount;
    }
  }
}

void ShowSwallowedKeys() {
  if (swallowedCount == 0) return;
  for (int key = 0; key < 256; ++key)
    if (swallowed[key]) game.keyDown[key] = 1;
}

void ForgetSwallowedKeys() {
  for (uint8_t& key : swallowed) key = 0;
  swallowedCount = 0;
}
