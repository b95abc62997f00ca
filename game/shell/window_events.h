// The game's handling of window events: it records input for the tick and
// never acts on it. Main thread only; input fields are written under
// gameMutex.
#pragma once

#include "platform/sdl/sdl_events.h"

// What the event asks of the window itself, beyond the recorded input.
enum class WindowAction {
  None,
  PostQuit,          // the close box or Alt+F4: end the game with exit code 0
  ToggleFullScreen,  // Alt+Enter
};

// Keys (by virtual-key code) go to keyDown and lastKeyCode, auto-repeats
// included, a release waiting while no timer period has seen the press
// (game/shell/key_taps.h); a controller's key event puts its button's code in
// lastKeyCode instead. System keys (Alt combinations, F10) are not recorded.
// Button presses set the click latches; mouse motion adds to pendingMouseX/Y;
// minimise and restore set windowActive; a size change sets the viewport and
// the screen size the frame draws at.
WindowAction HandleWindowEvent(const WindowEvent& event);

// HandleWindowEvent, then carries out its action on the real window.
void DispatchWindowEvent(const WindowEvent& event);
