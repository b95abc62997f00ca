// The average frame rate shown at every normal exit.
#pragma once

#include <cstdint>
#include <string>

// "FPS: %f" of frames / elapsed whole seconds. A run that ended within the
// second it started gives the IEEE result of dividing by 0: infinity, or
// not-a-number when no frame was counted.
std::string FormatFrameRate(int32_t frameCount, int64_t elapsedSeconds);

// The box with that text, caption "FRAMERATE TEST".
void ShowFrameRateReport(int32_t frameCount, int64_t elapsedSeconds);
