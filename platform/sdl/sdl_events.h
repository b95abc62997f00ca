// The window's event pump: one SDL event in, one platform-neutral
// WindowEvent out, so the game's handling needs no SDL header.
#pragma once

#include "platform/window_event.h"

// Takes at most one event from the queue without waiting; false when the
// queue was empty. While the window has the focus the mouse is in relative
// mode (pointer hidden and confined, motion reported as deltas); when the
// focus leaves, the pointer is given back.
bool PollWindowEvent(WindowEvent* event);

// Queues a Quit event, as closing the window does.
void PostQuitEvent();
