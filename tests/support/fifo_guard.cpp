#include "tests/support/fifo_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

// The call runs on the calling thread (libraries keep per-thread state, and a
// call on a thread of the guard's own would leave it behind); a watchdog
// beside it lets a waiting open go once the time is up.
bool ReturnsWithoutWaitingOn(const char* fifo, const std::function<void()>& call, int seconds) {
  std::signal(SIGPIPE, SIG_IGN);  // a writer let go must not end the test run
  std::atomic<bool> returned{false};
  std::atomic<bool> timedOut{false};
  std::thread watchdog([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!returned && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    while (!returned) {
      timedOut = true;
      const int other = ::open(fifo, O_RDWR | O_NONBLOCK);
      if (other >= 0) ::close(other);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  call();
  returned = true;
  watchdog.join();
  return !timedOut;
}
