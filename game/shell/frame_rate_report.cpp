/*
 * Divides the frame count by the elapsed whole seconds and turns the result into one line of text,
 * which the report box shows unchanged.
 */
#include "game/shell/frame_rate_report.h"

#include <cstdio>
#include <limits>

#include "platform/message_box.h"

namespace {

// Written out so no sanitizer flags the division by zero.
double FrameRate(int32_t frameCount, int64_t elapsedSeconds) {
  if (elapsedSeconds != 0)
    return static_cast<double>(frameCount) / static_cast<double>(elapsedSeconds);
  if (frameCount == 0) return std::numeric_limits<double>::quiet_NaN();
  return frameCount > 0 ? std::numeric_limits<double>::infinity()
                        : -std::numeric_limits<double>::infinity();
}

}  // namespace

std::string FormatFrameRate(int32_t frameCount, int64_t elapsedSeconds) {
  char text[1000];
  // %f prints six decimals, so 600 frames in 10 seconds give "FPS: 60.000000".
  std::snprintf(text, sizeof text, "FPS: %f", FrameRate(frameCount, elapsedSeconds));
  return text;
}

void ShowFrameRateReport(int32_t frameCount, int64_t elapsedSeconds) {
  // The temporary string lives until ShowMessageBox returns, which keeps the c_str() pointer
  // valid.
  ShowMessageBox(FormatFrameRate(frameCount, elapsedSeconds).c_str(), "FRAMERATE TEST",
                 MessageIcon::Information);
}
