// Fast-forward: while Space is held on the game screen from the release of a
// ball until the next ball is set up, one period of the timer runs
// kFastForwardTicks ticks instead of one. Each of them is an ordinary tick, so
// the game plays out exactly as at normal speed, only sooner; slow motion
// still scales each tick. Tick side; the caller holds gameMutex.
#pragma once

inline constexpr int kFastForwardTicks = 8;

// Space held, the game screen, and the ball let go (ballHoldState 2, which
// lasts until SetUpNextBall). Nothing else in a game reads Space.
bool FastForwardApplies();

// One period of the timer: one GameTick, then more while FastForwardApplies
// holds after the last, up to kFastForwardTicks in all. The period ends at the
// tick that sets up the next ball. Returns the ticks run.
int RunTimerPeriod();
// The same with `tick` for each tick (the program's tick, which records).
int RunTimerPeriod(void (*tick)());
