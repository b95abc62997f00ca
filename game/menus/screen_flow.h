// Screen flow and the menu cursor, tick side: every screen change happens in
// HandleEscape or HandleConfirm. Called by GameTick in the order it lists.
#pragma once

void AnimateMenuScreens();

// Consumes the pending mouse motion (the stand-in for reading the pointer and
// re-centring it), moves and clamps the cursor; motionX/motionY are 0.15 x the
// motion in pixels, positive for a move left and up.
void ReadMenuCursor(float& motionX, float& motionY);

void HandleArrowKeys(float motionX, float motionY);
void HitTestMenu();

// showCursorReadout from the M key.
void ReadCursorReadoutKey();

void HandleEscape();
void HandleConfirm();
