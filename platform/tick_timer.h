// The simulation's 1 ms periodic timer: a thread of its own that sleeps to
// absolute 1 ms deadlines and calls the tick once per deadline. Ticks run one
// after another on that thread and never overlap. It uses no SDL; it sits
// with the other pieces that stand in for the system's services.
#pragma once

#include <cstdint>

using TickCallback = void (*)();

// False when the thread cannot be started (the caller reports it).
bool StartTickTimer(TickCallback callback);

// Returns once the thread has finished its last tick; no tick starts after.
void StopTickTimer();

// The schedule, apart from the thread so it can be checked without a clock.
//
// A wake-up at `nowUs` owes one tick for every deadline that has passed. Up
// to kMaxCatchUpTicks owed ticks are run back to back, so a short stall (a
// slow frame copy, a busy core) costs no game time. Owing more than that
// means a real stall (a suspended process, a debugger): the burst is capped
// at kMaxCatchUpTicks and the schedule restarts one period after `nowUs`,
// dropping the rest rather than replaying seconds of game in a rush.
inline constexpr int64_t kTickPeriodUs = 1000;
inline constexpr int kMaxCatchUpTicks = 10;

struct TickSchedule {
  int64_t nextDeadlineUs = 0;
};

// How many ticks to run now; moves the schedule on past them.
int TicksDue(TickSchedule& schedule, int64_t nowUs);
