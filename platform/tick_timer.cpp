/*
 * Calls a callback from one background thread that sleeps to deadlines on the steady clock. After
 * each wake-up the thread asks TicksDue how many calls are owed and makes them. An atomic flag,
 * set by the start and cleared by the stop, keeps the loop going.
 */
#include "platform/tick_timer.h"

#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/tick_timer_period.h"

namespace {

using Clock = std::chrono::steady_clock;

std::thread timerThread;
std::atomic<bool> running{false};

int64_t MicrosecondsOf(Clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch())
      .count();
}

void RunTimer(TickCallback callback) {
  TickSchedule schedule;
  schedule.nextDeadlineUs = MicrosecondsOf(Clock::now()) + kTickPeriodUs;
  while (running.load(std::memory_order_acquire)) {
    std::this_thread::sleep_until(
        Clock::time_point(std::chrono::microseconds(schedule.nextDeadlineUs)));
    const int due = TicksDue(schedule, MicrosecondsOf(Clock::now()));
    // The flag is read again before each owed tick, so a stop during a burst waits only for the
    // tick in progress.
    for (int i = 0; i < due && running.load(std::memory_order_acquire); ++i) callback();
  }
}

}  // namespace

int TicksDue(TickSchedule& schedule, int64_t nowUs) {
  if (nowUs < schedule.nextDeadlineUs) return 0;
  // With a deadline of 5000 and a wake-up at 7300, 2300 / 1000 + 1 = 3 ticks are owed (5000, 6000,
  // 7000), and the next deadline becomes 8000.
  const int64_t owed = (nowUs - schedule.nextDeadlineUs) / kTickPeriodUs + 1;
  if (owed > kMaxCatchUpTicks) {
    schedule.nextDeadlineUs = nowUs + kTickPeriodUs;
    return kMaxCatchUpTicks;
  }
  schedule.nextDeadlineUs += owed * kTickPeriodUs;
  return static_cast<int>(owed);
}

bool StartTickTimer(TickCallback callback) {
  if (!callback || running.load()) return false;
  // Set before the thread exists; otherwise its loop could read false and end at once.
  running.store(true, std::memory_order_release);
  BeginFineTimerPeriod();
  // std::thread reports a failed start only by throwing; turn it into a result.
  try {
    timerThread = std::thread(RunTimer, callback);
  } catch (const std::system_error&) {
    running.store(false);
    EndFineTimerPeriod();
    return false;
  }
  return true;
}

void StopTickTimer() {
  running.store(false, std::memory_order_release);
  if (!timerThread.joinable()) return;
  // A thread cannot join itself, so the callback must not call this.
  timerThread.join();
  EndFineTimerPeriod();
}
