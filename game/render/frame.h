// One frame on the main thread: takes the frame view, then draws the menu
// screen or the game. Always returns 1.
#pragma once

int DrawFrame();

// The in-game snapshot of the drawn... copies from frameView.
void TakeInGameSnapshot();

// The in-game frame from the snapshot on: clear, camera, "Game Complete", the
// lane scene, aiming aids, the arm's two passes and the score monitor.
void DrawInGameFrame();

// Loads the identity and places the camera chosen by the view keys.
void PlaceInGameCamera();
