// The score monitor: an overlay in screen pixels at the top of the screen,
// sliding with drawnScoreSheetSlide. Turns depth testing off while it draws and
// restores both matrix stacks and depth testing afterwards.
#pragma once

#include <cstdint>

#include "game/shell/state/frame_view.h"

// The panel is laid out in the pixels of a 1024 x 768 screen, its origin on
// the top edge (slid down by drawnScoreSheetSlide). The projection maps that
// layout onto the whole screen at every resolution: pixel for pixel at
// 1024 x 768, and still along the top edge and across the full width
// elsewhere (with the screen's own size as the layout, the panel would sit
// above a 640 x 480 screen and half way down a 1280 x 1024 one).
inline constexpr float kMonitorLayoutWidth = 1024;
inline constexpr float kMonitorLayoutHeight = 768;

// Reads drawnScoreSheetSlide, frameIndex, ballMarks, frameTotals; laid out in the pixels of
// a 1024 x 768 screen, stretched to any other. DrawInGameFrame, last, while shown.
void DrawScoreMonitor(const FrameView& view);

// n right-aligned in three 28-unit cells from the current origin with the
// digit plates, without leading zeros; nothing for a negative n.
void DrawNumber(int16_t n);
