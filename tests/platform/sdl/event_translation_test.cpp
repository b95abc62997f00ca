/*
 * Builds SDL events by hand, passes them to TranslateSdlEvent and compares the resulting window
 * events, so no window or keyboard is needed. The tables hold one case per line, and the case's
 * name is printed when it fails.
 */
#include "platform/sdl/sdl_event_translation.h"

#include <gtest/gtest.h>

namespace {

// The event starts zeroed, so fields that a case doesn't set have a known value. Modifiers travel
// inside the key event itself, not in a separate keyboard state.
SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE,
              Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  return event;
}

// What data1 and data2 mean depends on the change: a position for a move, a width and height for a
// new size.
SDL_Event Window(Uint8 change, int data1 = 0, int data2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = change;
  event.window.data1 = data1;
  event.window.data2 = data2;
  return event;
}

SDL_Event Button(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  return event;
}

TEST(EventTranslation, KeysSplitIntoGameKeysAndSystemKeys) {
  struct Case {
    const char* name;
    SDL_Event sdl;
    WindowEventType type;
    // A Windows virtual key code, not SDL's: SDLK_a is 97 but 65 is expected, with or without
    // Shift. Function keys count up from F1 at 112, so F4 is 115 and F10 is 121.
    int key;
    bool alt;
  };
  // Alt makes a key a system key, and so does being F10 or Alt itself, as on Windows. Those two
  // are system keys with the alt flag still false, so the type can't be worked out from the flag.
  // Ctrl and Shift change nothing, and F11 next to F10 stays an ordinary key.
  const Case cases[] = {
      {"A", Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A), WindowEventType::KeyDown, 65, false},
      {"Shift+A", Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT),
       WindowEventType::KeyDown, 65, false},
      {"A up", Key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A), WindowEventType::KeyUp, 65, false},
      {"Ctrl+Enter", Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL),
       WindowEventType::KeyDown, 13, false},
      {"Alt+F4", Key(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT),
       WindowEventType::SystemKeyDown, 115, true},
      {"right Alt+Enter", Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT),
       WindowEventType::SystemKeyDown, 13, true},
      {"F10", Key(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10), WindowEventType::SystemKeyDown, 121,
       false},
      {"F10 up", Key(SDL_KEYUP, SDLK_F10, SDL_SCANCODE_F10), WindowEventType::SystemKeyUp, 121,
       false},
      {"Alt alone", Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT), WindowEventType::SystemKeyDown,
       18, false},
      {"F11", Key(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11), WindowEventType::KeyDown, 122, false},
  };
  for (const Case& c : cases) {
    const WindowEvent event = TranslateSdlEvent(c.sdl);
    EXPECT_EQ(event.type, c.type) << c.name;
    EXPECT_EQ(event.key, c.key) << c.name;
    EXPECT_EQ(event.alt, c.alt) << c.name;
  }
  // The 0 stands in for no modifiers, to reach the repeat argument behind it.
  EXPECT_TRUE(TranslateSdlEvent(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, 0, 1)).repeat);
  EXPECT_FALSE(TranslateSdlEvent(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A)).repeat);
}

TEST(EventTranslation, WindowAndButtonEvents) {
  struct Case {
    const char* name;
    SDL_Event sdl;
    WindowEventType type;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Quit and the close box are separate events on both sides. A move and the middle button
  // translate to None, which callers must expect for input the game has no use for.
  const Case cases[] = {
      {"quit", quit, WindowEventType::Quit},
      {"close box", Window(SDL_WINDOWEVENT_CLOSE), WindowEventType::CloseRequested},
      {"minimised", Window(SDL_WINDOWEVENT_MINIMIZED), WindowEventType::Minimised},
      {"restored", Window(SDL_WINDOWEVENT_RESTORED), WindowEventType::Restored},
      {"moved", Window(SDL_WINDOWEVENT_MOVED, 5, 5), WindowEventType::None},
      {"left", Button(SDL_BUTTON_LEFT), WindowEventType::LeftButtonDown},
      {"right", Button(SDL_BUTTON_RIGHT), WindowEventType::RightButtonDown},
      {"middle", Button(SDL_BUTTON_MIDDLE), WindowEventType::None},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateSdlEvent(c.sdl).type, c.type) << c.name;

  const WindowEvent resized = TranslateSdlEvent(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
  EXPECT_EQ(resized.type, WindowEventType::Resized);
  EXPECT_EQ(resized.width, 800);
  EXPECT_EQ(resized.height, 600);
}

}  // namespace
