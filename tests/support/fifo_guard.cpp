#include "tests/support/fifo_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <future>

bool ReturnsWithoutWaitingOn(const char* fifo, const std::function<void()>& call, int seconds) {
  std::signal(SIGPIPE, SIG_IGN);  // a writer let go must not end the test run
  std::future<void> done = std::async(std::launch::async, call);
  if (done.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready) return true;
  while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    const int other = ::open(fifo, O_RDWR | O_NONBLOCK);
    if (other >= 0) ::close(other);
  }
  return false;
}
