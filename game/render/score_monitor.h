// The score monitor: an overlay in screen pixels at the top of the screen,
// sliding with drawnScoreSheetSlide. Turns depth testing off while it draws and
// restores both matrix stacks and depth testing afterwards.
#pragma once

#include <cstdint>

#include "game/shell/state/frame_view.h"

// Reads drawnScoreSheetSlide, frameIndex, ballMarks, frameTotals; laid out in the pixels of
// a 1024 x 768 screen, stretched to any other. DrawInGameFrame, last, while shown.
void DrawScoreMonitor(const FrameView& view);

// n right-aligned in three 28-unit cells from the current origin with the
// digit plates, without leading zeros; nothing for a negative n.
void DrawNumber(int16_t n);
