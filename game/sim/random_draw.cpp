/*
 * Keeps one process-wide state that each draw advances.
 */
#include "game/sim/random_draw.h"

namespace {
uint32_t randomState = 1;
}

void SeedGameRandom(uint32_t seed) { randomState = seed; }

uint32_t GameRandomState() { return randomState; }

int GameRand() {
  randomState = randomState * 214013u + 2531011u;
  // Bits 16 to 30: the lower ones repeat in shorter cycles.
  return static_cast<int>((randomState >> 16) & 0x7FFF);
}
