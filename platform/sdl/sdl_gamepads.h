// Game controllers, through SDL's game-controller API: their buttons, d-pad
// and left stick become the keyboard's keys and the mouse's motion, as window
// events, so the game takes a controller as it takes the keyboard and mouse.
// Controllers come and go at any time; each one's record of what it holds lets
// an unplug release exactly that. Main thread only (the event pump).
//
//   A        Enter          d-pad, or the left stick pushed well over: arrows
//   B        Escape         left stick: mouse motion, by its deflection
//   Y        Q (pin deck)   left / right shoulder: slow motion down / up
//
// Every key event carries the button's own code (platform/virtual_keys.h),
// which the game's lastKeyCode takes: the shoulders stand for no key at all.
#pragma once

#include <SDL_events.h>

#include <cstdint>

#include "platform/window_event.h"

// Controllers followed at once; the events of any beyond them are dropped.
inline constexpr int kMaxGamepads = 8;

// The left stick, in SDL's axis units (-32768 to 32767), on each axis alone:
// inside the dead zone it gives neither motion nor a key, so a stick that
// rests off centre or jitters around it is still. Past kStickPress it holds
// that way's arrow key until it comes back inside kStickRelease.
inline constexpr int kStickDeadZone = 8000;
inline constexpr int kStickPress = 16000;
inline constexpr int kStickRelease = 12000;

// Mouse pixels a second at full deflection: the menu cursor crosses its range
// in about a second, and just short of kStickPress the bowler walks sideways
// about as fast as the arrow key walks him.
inline constexpr float kStickPixelsPerSecond = 400;
// The stick reports no more often than a 60 Hz mouse would, so that a held
// stick moves the pointer in steps that the carousel's repeat can see at any
// frame rate; a report spans at most kStickLongestReportMs, so that a stalled
// frame does not throw the bowler across the lane.
inline constexpr uint64_t kStickReportMs = 16;
inline constexpr uint64_t kStickLongestReportMs = 100;

// The window events of one SDL event. An unplug releases at most one key per
// source it held.
struct GamepadEvents {
  static constexpr int kCapacity = 16;
  WindowEvent events[kCapacity];
  int count = 0;
};

// False for an event that is not a controller's (nothing is written). For a
// controller's: a device-added event opens the controller; a removal releases
// every key it held, stops its stick and closes it; buttons and the left
// stick give their key events (a key held by several buttons or controllers
// is released when the last lets go); the rest give none. A controller is
// followed from its first event, opened by us or not.
bool TranslateGamepadEvent(const SDL_Event& event, GamepadEvents* out);

// The sticks' steering since the last report, as one MouseMotion (right and
// down positive), the fractions of a pixel carried to the next; None while no
// stick is out of its dead zone or before kStickReportMs has passed. `nowMs`
// on SDL_GetTicks64's clock. Called once each time the event queue runs dry.
WindowEvent ReportStickMotion(uint64_t nowMs);

// Forgets what every controller holds, with no key-ups: the window has lost
// the focus, so the game has released every key itself. The sticks count as
// centred until they move again.
void ForgetGamepadInput();

// Starts SDL's controller support; the controllers already plugged in then
// arrive as device-added events. False where there is none: the game plays on
// with the keyboard and mouse.
bool OpenGamepads();

// Closes every controller, forgets them all and stops the controller support.
void CloseGamepads();
