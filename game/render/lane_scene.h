// The lane scene: the lane set by detail level, the ball on the return rack,
// the pinsetter deck and sweeper, the oil map in the inspection views, pin
// shadows, pins and the ball on the lane with its shadows. Runs inside the
// in-game frame with the camera matrix current and texturing on; reads the
// frame's view only, and leaves the modelview matrix as it found it.
#pragma once

#include "game/shell/state/frame_view.h"

void DrawLaneScene(const FrameView& view);

// The steps on their own, in the order DrawLaneScene runs them.
void DrawLaneSet(const FrameView& view);
void DrawRackBall(const FrameView& view);
void DrawPinsetterDeck(const FrameView& view);
void DrawSweeper(const FrameView& view);
void DrawPinShadows(const FrameView& view);
void DrawPins(const FrameView& view);
void DrawLaneBall(const FrameView& view);
