// One frame on the main thread: takes the frame view, then draws the menu
// screen or the game. Always returns 1.
#pragma once

int DrawFrame();

// The in-game snapshot of the drawn... copies from frameView.
void TakeInGameSnapshot();
