// The window's event pump: SDL events in, platform-neutral WindowEvents out,
// so the game's handling needs no SDL header. Game controllers arrive as the
// keyboard's keys and the mouse's motion (platform/sdl/sdl_gamepads.h).
#pragma once

#include "platform/window_event.h"

// Takes at most one event from the queue without waiting; false when the
// queue was empty. Each time the queue runs dry, the controllers' sticks first
// report their steering since the last time, as one MouseMotion. While the
// window has the focus the mouse is in relative mode (pointer hidden and
// confined, motion reported as deltas); when the focus leaves, the pointer is
// given back, and what the controllers held is forgotten.
bool PollWindowEvent(WindowEvent* event);

// Queues a Quit event, as closing the window does.
void PostQuitEvent();
