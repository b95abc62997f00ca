// One frame on the main thread: takes the frame view, then draws the menu
// screen or the game from it. Always returns 1.
#pragma once

#include "game/shell/state/frame_view.h"

int DrawFrame();

// The view DrawFrame took last (tests and tools look at what was drawn).
const FrameView& LastFrameView();

// The drawing half of DrawFrame: the screen the view names, from the view.
void DrawFrameFrom(const FrameView& view);

// The in-game frame: clear, camera, "Game Complete", the lane scene, aiming
// aids, the arm's two passes and the score monitor.
void DrawInGameFrame(const FrameView& view);

// Loads the identity and places the camera chosen by the view keys.
void PlaceInGameCamera(const FrameView& view);
