// Screen flow and the menu cursor, tick side: every screen change happens in
// HandleEscape or HandleConfirm. Called by GameTick in the order it lists.
//
// Cursor units are world units on the plane 20 in front of the origin, offset
// so that the world point (0, 0, 20) is (512, 384); x grows to the right, y
// upward, the same at every display resolution.
#pragma once

#include <cstdint>

#include "platform/virtual_keys.h"

// The cursor position of the world point (0, 0, 20), the middle of the screen.
inline constexpr float kCursorCentreX = 512, kCursorCentreY = 384;

// The cursor's clamp edges.
inline constexpr float kCursorMinX = 496.8f, kCursorMaxX = 527.59f;
inline constexpr float kCursorMinY = 372.5f, kCursorMaxY = 395.1f;


// The title screen as the run starts, the cursor in the middle, no key held.
void ResetScreenFlow();

// Backdrop drift and ornament spin; menu screens only.
void AnimateMenuScreens();

// Consumes the pending mouse motion (the stand-in for reading the pointer and
// re-centring it), moves and clamps the cursor; motionX/motionY are 0.15 x the
// motion in pixels, positive for a move left and up.
void ReadMenuCursor(float& motionX, float& motionY);

// Right, Left, Up, Down: on the game screen they steer the bowler; on a menu
// each key acts once per press (its latch holds it until a tick it is up).
void HandleArrowKeys(float motionX, float motionY);

// Highlights the item under the cursor and sets menuHover.
void HitTestMenu();

// showCursorReadout from the M key.
void ReadCursorReadoutKey();

void HandleEscape();

// Enter, or a left click on the game screen or over a menu item.
void HandleConfirm();
