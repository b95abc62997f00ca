/*
 * Turns SDL events into WindowEvents one at a time. PollWindowEvent first empties the list left by
 * an earlier controller event, then asks SDL, offering each event to TranslateGamepadEvent before
 * TranslateSdlEvent, and turns to the sticks only when SDL has nothing more. The list, its index
 * and the stick flag persist between calls without a lock, so polling belongs on one thread.
 */
#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include "platform/sdl/sdl_event_translation.h"
#include "platform/sdl/sdl_gamepads.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_window_handle.h"
#include "platform/virtual_keys.h"

namespace {

WindowEvent KeyEvent(const SDL_KeyboardEvent& key) {
  WindowEvent event;
  const bool down = key.type == SDL_KEYDOWN;
  event.key = VirtualKeyFromSdl(key.keysym);
  event.repeat = key.repeat != 0;
  // The release of Alt itself can arrive with KMOD_ALT already cleared, so the test below also
  // looks at the key.
  event.alt = (key.keysym.mod & KMOD_ALT) != 0;
  // Win32 sends Alt combinations, Alt itself and F10 as system keys.
  const bool system = event.alt || event.key == kKeyAlt || event.key == kKeyF10;
  if (system)
    event.type = down ? WindowEventType::SystemKeyDown : WindowEventType::SystemKeyUp;
  else
    event.type = down ? WindowEventType::KeyDown : WindowEventType::KeyUp;
  return event;
}

void SetPointerCaptured(bool captured) {
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

WindowEvent WindowChange(const SDL_WindowEvent& change) {
  WindowEvent event;
  switch (change.event) {
    case SDL_WINDOWEVENT_CLOSE:
      event.type = WindowEventType::CloseRequested;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      event.type = WindowEventType::Minimised;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      event.type = WindowEventType::Restored;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      event.type = WindowEventType::Resized;
      // The drawable size is in pixels, which on a high-DPI display can differ from the window
      // units in data1 and data2; those serve only when the id names no window.
      SDL_Window* window = SDL_GetWindowFromID(change.windowID);
      if (window) {
        SDL_GL_GetDrawableSize(window, &event.width, &event.height);
      } else {
        event.width = change.data1;
        event.height = change.data2;
      }
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      GameWindowRefocused();
      SetPointerCaptured(true);
      event.type = WindowEventType::FocusGained;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetPointerCaptured(false);
      // A button let go after this finds nothing held, so it sends no late KeyUp.
      ForgetGamepadInput();
      event.type = WindowEventType::FocusLost;
      break;
    default:
      break;
  }
  return event;
}

}  // namespace

WindowEvent TranslateSdlEvent(const SDL_Event& sdl) {
  WindowEvent event;
  switch (sdl.type) {
    case SDL_QUIT:
      event.type = WindowEventType::Quit;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event = KeyEvent(sdl.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (sdl.button.button == SDL_BUTTON_LEFT) event.type = WindowEventType::LeftButtonDown;
      if (sdl.button.button == SDL_BUTTON_RIGHT) event.type = WindowEventType::RightButtonDown;
      break;
    case SDL_MOUSEMOTION:
      if (SDL_GetRelativeMouseMode()) {
        event.type = WindowEventType::MouseMotion;
        event.dx = sdl.motion.xrel;
        event.dy = sdl.motion.yrel;
      }
      break;
    case SDL_WINDOWEVENT:
      event = WindowChange(sdl.window);
      break;
    default:
      break;
  }
  return event;
}

namespace {

// A controller's event can give several window events (an unplug releases
// every key it held): they wait here and are taken one per poll.
GamepadEvents waiting;
int nextWaiting = 0;
// The sticks report once each time the queue runs dry, that is once a frame.
bool sticksReported = false;

}  // namespace

// True means an event was taken, not that it matters: an ignored one comes back as None, and only
// false ends the round.
bool PollWindowEvent(WindowEvent* event) {
  if (nextWaiting < waiting.count) {
    *event = waiting.events[nextWaiting++];
    return true;
  }
  SDL_Event sdl;
  if (SDL_PollEvent(&sdl)) {
    *event = WindowEvent{};
    if (!TranslateGamepadEvent(sdl, &waiting)) {
      *event = TranslateSdlEvent(sdl);
    } else if (waiting.count > 0) {
      *event = waiting.events[0];
      // Event 0 goes out now, so with three releases the next two calls return events 1 and 2
      // before SDL is asked again.
      nextWaiting = 1;
    }
    return true;
  }
  // The previous dry queue gave a motion; ending the round here keeps the sticks from reporting
  // again before the caller sees false.
  if (sticksReported) {
    sticksReported = false;
    return false;
  }
  *event = ReportStickMotion(SDL_GetTicks64());
  if (event->type == WindowEventType::None) return false;
  sticksReported = true;
  return true;
}

// SDL copies the event into its queue, so the local may go; Quit comes out after whatever was
// queued before it.
void PostQuitEvent() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}
