// One frame on the main thread: takes the frame view, then draws the menu
// screen or the game from it. Always returns 1.
#pragma once

#include "game/shell/state/frame_view.h"

// The main loop, on every frame while the window is active, before the swap; holds
// gameMutex only while it takes the view.
int DrawFrame();

// The view DrawFrame took last (tests and tools look at what was drawn).
const FrameView& LastFrameView();

// The drawing half of DrawFrame: the frame-start material, then the screen the
// view names, from the view, so a frame draws the same whatever the last one left.
void DrawFrameFrom(const FrameView& view);

// The in-game frame: clear, camera, "Game Complete", the lane scene, aiming
// aids, the arm's two passes, the score monitor and the hint overlay (a
// replay's caption among it). Reads gameOver, drawnBallX/Y and scoreSheetSlide
// (no monitor while the sheet is hidden); enables texturing.
void DrawInGameFrame(const FrameView& view);

// Loads the identity and places the camera chosen by the view keys: pinViewHeld's view of
// the deck wins over cameraView (1 low, 2 overhead, 0 the follow camera, drawnCamera..., or
// while a replay asks for it, the camera beside the pin deck).
void PlaceInGameCamera(const FrameView& view);
