// One window event as the game sees it, with no SDL in sight: the SDL event
// pump (platform/sdl) makes them, the game's window handling consumes them,
// and tests feed in their own.
#pragma once

#include <cstdint>

enum class WindowEventType {
  None,            // an event the game has no use for
  Quit,            // the application is asked to end (the WM_QUIT of the loop)
  CloseRequested,  // the window's close box
  KeyDown,         // key: virtual-key code; repeat set for auto-repeats;
                   // padCode: the controller button's code, for a controller
  KeyUp,
  SystemKeyDown,   // Alt held, or F10: not game input
  SystemKeyUp,
  LeftButtonDown,
  RightButtonDown,
  Minimised,
  Restored,
  Resized,         // width, height: the new drawable size in pixels
  MouseMotion,     // dx, dy: relative motion, right and down positive
  FocusGained,
  FocusLost,
};

struct WindowEvent {
  WindowEventType type = WindowEventType::None;
  uint8_t key = 0;
  // A controller's key events: its button's own code (kKeyPad*), which
  // lastKeyCode takes instead of `key`; `key` is the keyboard key the button
  // stands for, 0 for one that stands for none. 0 for the keyboard.
  uint8_t padCode = 0;
  bool repeat = false;
  bool alt = false;
  int width = 0;
  int height = 0;
  int dx = 0;
  int dy = 0;
};
