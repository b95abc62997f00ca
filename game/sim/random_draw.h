// Random draws of the simulation: a draw of k is (k * GameRand()) >> 15, an
// integer from 0 to k - 1.
//
// The game's arithmetic assumes a generator of 0..32767. glibc's rand() spans
// 0..2^31-1, which would overflow k * rand() and draw far outside 0..k-1, so
// the game carries the classic 15-bit linear congruential generator of the C
// library it was designed on. It is seeded once at start-up from the clock in
// seconds (tests seed it with a fixed value) and, during play, only the timer
// thread draws from it. The order of the calls is part of the behaviour.
#pragma once

#include <cstdint>

// SetUpRenderer, before the lane oil and the first rack; tests and tools.
void SeedGameRandom(uint32_t seed);

// 0..32767.
int GameRand();

// The generator's whole state: SeedGameRandom with it carries on the same
// sequence (a replay starts from the state its game started with).
uint32_t GameRandomState();

inline int RandomDraw(int k) { return (k * GameRand()) >> 15; }
