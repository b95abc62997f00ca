/*
 * Turns an SDL key symbol and scancode into a virtual-key code by trying four lookups in turn, the
 * first nonzero answer winning. Each lookup gives 0 for a key it does not know, so 0 at the end
 * means the key has no code here.
 */
#include "platform/sdl_keys.h"

namespace {

// The keypad by position, so NumLock off still gives the digit codes.
uint8_t KeypadKey(SDL_Scancode scancode) {
  // SDL numbers KP_1 to KP_9 in a row and puts KP_0 after them, so zero needs its own case below:
  // KP_1 gives 97, KP_9 gives 105, KP_0 gives 96.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return static_cast<uint8_t>(97 + (scancode - SDL_SCANCODE_KP_1));
  switch (scancode) {
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_KP_MULTIPLY: return 106;
    case SDL_SCANCODE_KP_PLUS: return 107;
    case SDL_SCANCODE_KP_COMMA: return 108;
    case SDL_SCANCODE_KP_MINUS: return 109;
    case SDL_SCANCODE_KP_PERIOD: return 110;
    case SDL_SCANCODE_KP_DIVIDE: return 111;
    case SDL_SCANCODE_KP_ENTER: return 13;
    default: return 0;
  }
}

// Letters and digits by the symbol the layout puts on the key, as Win32 does.
uint8_t CharacterKey(SDL_Keycode sym) {
  // SDL's letter symbols are lower case while the codes are capitals: SDLK_c gives 65 + 2 = 67.
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<uint8_t>('A' + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<uint8_t>(sym);
  return 0;
}

// A layout whose letters are not Latin still gives the key's position.
uint8_t CharacterKeyByPosition(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<uint8_t>('A' + (scancode - SDL_SCANCODE_A));
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<uint8_t>('1' + (scancode - SDL_SCANCODE_1));
  if (scancode == SDL_SCANCODE_0) return '0';
  return 0;
}

uint8_t NamedKey(SDL_Keycode sym) {
  // F1 to F12 are consecutive in SDL: F4 gives 112 + 3 = 115, which is kVkF4.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<uint8_t>(112 + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: return 13;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL: case SDLK_RCTRL: return 17;
    case SDLK_LALT: case SDLK_RALT: return kVkAlt;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    default: return 0;
  }
}

}  // namespace

// Position comes last so the layout wins: on a French keyboard the key in the Q position has the
// symbol a and gives 'A'. Its unshifted digit row carries symbols such as '&', which the symbol
// lookups miss, so the position still yields '1'.
uint8_t VirtualKeyFromSdl(const SDL_Keysym& key) {
  if (uint8_t code = KeypadKey(key.scancode)) return code;
  if (uint8_t code = CharacterKey(key.sym)) return code;
  if (uint8_t code = NamedKey(key.sym)) return code;
  return CharacterKeyByPosition(key.scancode);
}
