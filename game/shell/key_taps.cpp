#include "game/shell/key_taps.h"

#include <cstring>

#include "game/shell/state/game_state.h"

namespace {

uint32_t periodsEnded = 0;
uint32_t pressedAtPeriod[256] = {};  // periodsEnded when the key last went down
bool releaseWaiting[256] = {};
int waitingCount = 0;

void StopWaiting(uint8_t key) {
  if (!releaseWaiting[key]) return;
  releaseWaiting[key] = false;
  --waitingCount;
}

}  // namespace

void PressKey(uint8_t key) {
  game.keyDown[key] = 1;
  pressedAtPeriod[key] = periodsEnded;
  StopWaiting(key);
}

void ReleaseKey(uint8_t key) {
  if (game.keyDown[key] != 0 && pressedAtPeriod[key] == periodsEnded) {
    if (!releaseWaiting[key]) ++waitingCount;
    releaseWaiting[key] = true;
    return;
  }
  game.keyDown[key] = 0;
}

void ReleaseAllKeys() {
  std::memset(game.keyDown, 0, sizeof game.keyDown);
  std::memset(releaseWaiting, 0, sizeof releaseWaiting);
  waitingCount = 0;
}

void EndKeyPeriod() {
  ++periodsEnded;
  if (waitingCount == 0) return;
  for (int key = 0; key < 256; ++key) {
    if (!releaseWaiting[key]) continue;
    releaseWaiting[key] = false;
    game.keyDown[key] = 0;
  }
  waitingCount = 0;
}
