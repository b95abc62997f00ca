// The game's state started as the program's start-up does, but headless: an
// OSMesa context instead of the window and a fixed random seed instead of the
// clock. Run from the build folder, beside the generated data/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/headless/headless_gl.h"

struct HeadlessGameOptions {
  int width = 1024;
  int height = 768;
  uint32_t seed = 1;
};

// High scores, models, the GL context, viewport, renderer set-up, the seed and
// the lane oil. Null with a reason in `error` when a step fails.
std::unique_ptr<HeadlessGl> StartHeadlessGame(const HeadlessGameOptions& options,
                                              std::string* error);

// One tick under the state mutex, as the timer thread runs it, then the
// high-score save it requested, if any, written outside the mutex as the
// main loop's next pass writes it. No shutdown save: the runner has no window.
void RunGameTick();

// One millisecond of the timer under the state mutex, as the timer thread
// runs it: one tick, or a run of them while fast-forward applies; then the
// save requested, as RunGameTick. Returns the ticks run.
int RunTimerMillisecond();
