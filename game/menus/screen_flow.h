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


// The title screen as the run starts, the cursor in the middle, no key held (screenMode,
// cursor, latches, clicks, animation, titleChoice, optionsRow). SetStartingValues.
void ResetScreenFlow();

// Backdrop drift and ornament spin (backdropScroll, backdropPhase, titleSpin); menu screens
// only. GameTick's first step while screenMode > 0.
void AnimateMenuScreens();

// Consumes the pending mouse motion (the stand-in for reading the pointer and
// re-centring it), moves and clamps the cursor; motionX/motionY are 0.15 x the
// motion in pixels, positive for a move left and up. Writes cursorX/Y and
// cursorSpin. GameTick, every screen, while approachActive is 0.
void ReadMenuCursor(float& motionX, float& motionY);

// Right, Left, Up, Down: on the game screen they steer the bowler; on a menu
// each key acts once per press (its latch holds it until a tick it is up).
// Reads keyDown; GameTick right after ReadMenuCursor, while approachActive is 0.
void HandleArrowKeys(float motionX, float motionY);

// Highlights the item under the cursor (the scores' "Done" sets titleChoice to "Quit") and
// sets menuHover; off every item the choice stays. After the arrow keys, which it overrides.
void HitTestMenu();

// showCursorReadout from the M key. GameTick, every tick.
void ReadCursorReadoutKey();

// Escape, once per press (escapeLatch): a game sets up the next ball and goes to the high
// scores if gameOver, else the title; the title quits; a menu backs out or ends the entry.
void HandleEscape();

// Enter, or a left click on the game screen or over a menu item; once per press
// (confirmLatch), on the screen's highlighted item. GameTick, after HandleEscape.
void HandleConfirm();
