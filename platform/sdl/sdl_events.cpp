#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include "platform/sdl/sdl_event_translation.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_window_handle.h"
#include "platform/virtual_keys.h"

namespace {

WindowEvent KeyEvent(const SDL_KeyboardEvent& key) {
  WindowEvent event;
  const bool down = key.type == SDL_KEYDOWN;
  event.key = VirtualKeyFromSdl(key.keysym);
  event.repeat = key.repeat != 0;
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

bool PollWindowEvent(WindowEvent* event) {
  SDL_Event sdl;
  if (!SDL_PollEvent(&sdl)) return false;
  *event = TranslateSdlEvent(sdl);
  return true;
}

void PostQuitEvent() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}
