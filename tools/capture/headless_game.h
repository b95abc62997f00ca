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

// High scores, models, the GL context, viewport, renderer set-up, the seed,
// the lane oil and the replays' start-up (the simulation's check value, the
// high-score rows' proofs). Null with a reason in `error` when a step fails.
std::unique_ptr<HeadlessGl> StartHeadlessGame(const HeadlessGameOptions& options,
                                              std::string* error);

// One program tick under the state mutex, as the timer thread runs it
// (RunProgramTick: recorded, or a replay's), then what the main loop's next
// pass writes outside the mutex: a finished game's replay file and the
// high-score save the tick requested. No shutdown save: the runner has no
// window.
void RunGameTick();

// One millisecond of the timer under the state mutex, as the timer thread
// runs it (RunProgramPeriod): one program tick, or a run of them while
// fast-forward applies; then what RunGameTick writes. Returns the ticks run.
int RunTimerMillisecond();
