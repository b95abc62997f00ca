// The window's event pump: one SDL event in, one platform-neutral
// WindowEvent out, so the game's handling needs no SDL header and tests can
// feed it events of their own.
#pragma once

#include <cstdint>

// Virtual-key codes the window itself acts on.
inline constexpr uint8_t kVkReturn = 13;
inline constexpr uint8_t kVkAlt = 18;
inline constexpr uint8_t kVkF4 = 115;
inline constexpr uint8_t kVkF10 = 121;

enum class WindowEventType {
  None,            // an event the game has no use for
  Quit,            // the application is asked to end (the WM_QUIT of the loop)
  CloseRequested,  // the window's close box
  KeyDown,         // key: virtual-key code; repeat set for auto-repeats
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
  bool repeat = false;
  bool alt = false;
  int width = 0;
  int height = 0;
  int dx = 0;
  int dy = 0;
};

// Takes at most one event from the queue without waiting; false when the
// queue was empty. While the window has the focus the mouse is in relative
// mode (pointer hidden and confined, motion reported as deltas); when the
// focus leaves, the pointer is given back.
bool PollWindowEvent(WindowEvent* event);

// Queues a Quit event, as closing the window does.
void PostQuitEvent();
