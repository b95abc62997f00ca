// std::thread, std::mutex, std::condition_variable and std::atomic in the
// posix thread model, and how closely a thread sleeping to absolute 1 ms
// deadlines keeps time (the game's tick timer), before and after asking
// Windows for a 1 ms timer resolution. Exits 0 when the counts are right;
// the timings are printed, not judged.
#include <windows.h>
#include <timeapi.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

bool CountUnderMutex() {
  std::mutex mutex;
  long long count = 0;
  std::atomic<int> atomicCount{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 100000; ++i) {
        std::lock_guard<std::mutex> lock(mutex);
        ++count;
        atomicCount.fetch_add(1, std::memory_order_relaxed);
      }
    });
  }
  for (auto& t : threads) t.join();
  std::printf("mutex count %lld, atomic count %d (want 400000)\n", count, atomicCount.load());
  return count == 400000 && atomicCount == 400000;
}

bool HandOff() {
  std::mutex mutex;
  std::condition_variable changed;
  int turn = 0;
  std::thread other([&] {
    for (int i = 0; i < 1000; ++i) {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return turn % 2 == 1; });
      ++turn;
      changed.notify_one();
    }
  });
  for (int i = 0; i < 1000; ++i) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return turn % 2 == 0; });
    ++turn;
    changed.notify_one();
  }
  other.join();
  std::printf("condition variable hand-offs %d (want 2000)\n", turn);
  return turn == 2000;
}

// Ticks for half a second on absolute deadlines, as the tick timer does.
void MeasureTicks(const char* label) {
  using Clock = std::chrono::steady_clock;
  std::thread timer([label] {
    const int ticks = 500;
    auto start = Clock::now();
    auto deadline = start;
    double worstLate = 0;
    for (int i = 0; i < ticks; ++i) {
      deadline += std::chrono::milliseconds(1);
      std::this_thread::sleep_until(deadline);
      double late = std::chrono::duration<double, std::milli>(Clock::now() - deadline).count();
      if (late > worstLate) worstLate = late;
    }
    double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%s: %d ticks in %.1f ms, worst lateness %.2f ms\n", label, ticks, total,
                worstLate);
  });
  timer.join();
}

}  // namespace

int main() {
  bool ok = CountUnderMutex();
  ok = HandOff() && ok;
  MeasureTicks("default timer resolution");
  timeBeginPeriod(1);
  MeasureTicks("after timeBeginPeriod(1)");
  timeEndPeriod(1);
  return ok ? 0 : 1;
}
