/*
 * Tests the tick timer on two levels. TicksDue is pure arithmetic on a TickSchedule, so it gets
 * invented times in microseconds, with 1000 between deadlines. StartTickTimer and StopTickTimer
 * are then run against the real clock, with a callback that counts.
 */
#include "platform/tick_timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(TickSchedule, RunsOneTickPerPassedDeadlineWithABoundedCatchUp) {
  // At 6500 the deadlines 5000 and 6000 have passed, so two ticks run and the next is due at 7000.
  // At 15000 eleven are owed: ten run, the other is dropped, and the next deadline is counted from
  // now, 16000.
  struct Case {
    const char* name;
    int64_t now;
    int ticks;
    int64_t nextDeadline;
  };
  // The next deadline is at 5000 us in every case.
  const Case cases[] = {
      {"woken early", 4999, 0, 5000},
      {"on time", 5000, 1, 6000},
      {"a little late", 5999, 1, 6000},
      {"two periods late", 6500, 2, 7000},
      {"ten owed: all run", 14999, 10, 15000},
      {"eleven owed: burst capped, schedule restarts", 15000, 10, 16000},
      {"a long stall: burst capped, schedule restarts", 2005000, 10, 2006000},
  };
  for (const Case& c : cases) {
    TickSchedule schedule{5000};
    EXPECT_EQ(TicksDue(schedule, c.now), c.ticks) << c.name;
    EXPECT_EQ(schedule.nextDeadlineUs, c.nextDeadline) << c.name;
  }
}

TEST(TickSchedule, NeverRunsAheadOfTheClock) {
  // Waking at random moments never yields more ticks than milliseconds passed.
  TickSchedule schedule{1000};
  int64_t ticks = 0;
  // The step is between 1 and 2300 us and depends only on now, so a failure repeats exactly.
  for (int64_t now = 0; now <= 100000; now += 1 + (now * 7919) % 2300) {
    ticks += TicksDue(schedule, now);
    EXPECT_LE(ticks, now / 1000) << now;
  }
}

// Atomic because it rises while the test thread sleeps.
std::atomic<int> timerTicks{0};
void CountTick() { timerTicks.fetch_add(1); }

TEST(TickTimer, TicksUntilStoppedAndNeverAfter) {
  timerTicks = 0;
  ASSERT_TRUE(StartTickTimer(CountTick));
  EXPECT_FALSE(StartTickTimer(CountTick)) << "one timer at a time";
  // Bounds the wait, so a dead timer fails the check below and does not hang the run.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (timerTicks.load() < 20 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  StopTickTimer();
  EXPECT_GE(timerTicks.load(), 20) << "the timer does not tick";
  // Read after the stop has returned, so even one late callback shows up as a difference.
  const int atStop = timerTicks.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(timerTicks.load(), atStop);

  // It can be started again after a stop; stopping twice is harmless.
  ASSERT_TRUE(StartTickTimer(CountTick));
  StopTickTimer();
  StopTickTimer();
}

TEST(TickTimer, RefusesToStartWithoutACallback) { EXPECT_FALSE(StartTickTimer(nullptr)); }

}  // namespace
