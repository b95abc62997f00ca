// A safety net for tests of code that must never wait on a FIFO.
#pragma once

#include <functional>

// Runs `call` and says whether it returned within `seconds`. A call found
// still waiting on the FIFO at `fifo` is then let go by opening the FIFO's
// other end, so a test that catches it waiting fails instead of hanging.
bool ReturnsWithoutWaitingOn(const char* fifo, const std::function<void()>& call, int seconds = 5);
