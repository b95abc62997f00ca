/*
 * Checks, row by row, that VirtualKeyFromSdl turns an SDL key into the number expected for it. The
 * rows are built by hand, so the test needs no window, keyboard or event queue. Letters, digits
 * and keypad keys come with different modifiers and layouts, because the result has to stay the
 * same under them.
 */
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace {

// Keycode and scancode are separate arguments so that a row can make them disagree, as a foreign
// layout does. The braces below zero the fields that are not set here.
SDL_Keysym Key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.sym = sym;
  key.scancode = scancode;
  key.mod = mod;
  return key;
}

TEST(KeyTable, GivesTheVirtualKeyCodesTheGameReads) {
  struct Case {
    const char* name;
    SDL_Keysym key;
    int code;
  };
  // Two rows show that the keycode alone cannot decide: SDLK_END with the scancode of keypad 1
  // must give 97, and 0x0444 with the scancode of A must give 65. F13 stands for keys without a
  // code, which give 0.
  const Case cases[] = {
      {"A", Key(SDLK_a, SDL_SCANCODE_A), 65},
      {"Shift+A", Key(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT), 65},
      {"Caps A", Key(SDLK_a, SDL_SCANCODE_A, KMOD_CAPS), 65},
      {"Z", Key(SDLK_z, SDL_SCANCODE_Z), 90},
      {"M", Key(SDLK_m, SDL_SCANCODE_M), 77},
      {"0", Key(SDLK_0, SDL_SCANCODE_0), 48},
      {"9", Key(SDLK_9, SDL_SCANCODE_9), 57},
      {"Shift+1", Key(SDLK_1, SDL_SCANCODE_1, KMOD_RSHIFT), 49},
      {"keypad 0", Key(SDLK_KP_0, SDL_SCANCODE_KP_0), 96},
      {"keypad 1", Key(SDLK_KP_1, SDL_SCANCODE_KP_1), 97},
      {"keypad 9", Key(SDLK_KP_9, SDL_SCANCODE_KP_9), 105},
      {"keypad 1, NumLock off", Key(SDLK_END, SDL_SCANCODE_KP_1), 97},
      {"keypad *", Key(SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY), 106},
      {"keypad +", Key(SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS), 107},
      {"keypad -", Key(SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS), 109},
      {"keypad .", Key(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD), 110},
      {"keypad /", Key(SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE), 111},
      {"keypad Enter", Key(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), 13},
      {"F1", Key(SDLK_F1, SDL_SCANCODE_F1), 112},
      {"F11", Key(SDLK_F11, SDL_SCANCODE_F11), 122},
      {"F12", Key(SDLK_F12, SDL_SCANCODE_F12), 123},
      {"Left", Key(SDLK_LEFT, SDL_SCANCODE_LEFT), 37},
      {"Up", Key(SDLK_UP, SDL_SCANCODE_UP), 38},
      {"Right", Key(SDLK_RIGHT, SDL_SCANCODE_RIGHT), 39},
      {"Down", Key(SDLK_DOWN, SDL_SCANCODE_DOWN), 40},
      {"Enter", Key(SDLK_RETURN, SDL_SCANCODE_RETURN), 13},
      {"Escape", Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), 27},
      {"Space", Key(SDLK_SPACE, SDL_SCANCODE_SPACE), 32},
      {"Backspace", Key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), 8},
      {"Alt", Key(SDLK_LALT, SDL_SCANCODE_LALT), 18},
      {"a Cyrillic layout's A key", Key(0x0444, SDL_SCANCODE_A), 65},
      {"no code", Key(SDLK_F13, SDL_SCANCODE_F13), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromSdl(c.key), c.code) << c.name;
}

}  // namespace
