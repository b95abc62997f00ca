/*
 * Maps an SDL key to a Win32 virtual-key code by trying four lookups in turn, each giving 0 for a
 * key it does not know. The first that answers wins, so their order in VirtualKeyFromSdl settles
 * which reading of a key counts: keypad position, layout symbol, named key, then position on the
 * main block.
 */
#include "platform/sdl/sdl_keys.h"

#include "platform/virtual_keys.h"

namespace {

// The keypad by position, so NumLock off still gives the digit codes.
uint8_t KeypadKey(SDL_Scancode scancode) {
  // SDL numbers keypad 1 to 9 in a row with 0 after them, so 0 needs its own case; keypad 5 gives
  // 96 + 1 + 4 = 101.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return static_cast<uint8_t>(kKeyNumpad0 + 1 + (scancode - SDL_SCANCODE_KP_1));
  switch (scancode) {
    case SDL_SCANCODE_KP_0: return kKeyNumpad0;
    case SDL_SCANCODE_KP_MULTIPLY: return kKeyMultiply;
    case SDL_SCANCODE_KP_PLUS: return kKeyAdd;
    case SDL_SCANCODE_KP_COMMA: return kKeySeparator;
    case SDL_SCANCODE_KP_MINUS: return kKeySubtract;
    case SDL_SCANCODE_KP_PERIOD: return kKeyDecimal;
    case SDL_SCANCODE_KP_DIVIDE: return kKeyDivide;
    case SDL_SCANCODE_KP_ENTER: return kKeyEnter;
    default: return 0;
  }
}

// Letters and digits by the symbol the layout puts on the key, as Win32 does.
uint8_t CharacterKey(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<uint8_t>(kKeyA + (sym - SDLK_a));
  // SDL's digit keycodes are the ASCII codes 48 to 57, the same as the virtual-key codes, so no
  // offset is needed.
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<uint8_t>(sym);
  return 0;
}

// A layout whose letters are not Latin still gives the key's position.
uint8_t CharacterKeyByPosition(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<uint8_t>(kKeyA + (scancode - SDL_SCANCODE_A));
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<uint8_t>(kKey0 + 1 + (scancode - SDL_SCANCODE_1));
  if (scancode == SDL_SCANCODE_0) return kKey0;
  return 0;
}

uint8_t NamedKey(SDL_Keycode sym) {
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<uint8_t>(kKeyF1 + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_BACKSPACE: return kKeyBackspace;
    case SDLK_TAB: return kKeyTab;
    case SDLK_RETURN: return kKeyEnter;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return kKeyShift;
    case SDLK_LCTRL: case SDLK_RCTRL: return kKeyControl;
    case SDLK_LALT: case SDLK_RALT: return kKeyAlt;
    case SDLK_PAUSE: return kKeyPause;
    case SDLK_CAPSLOCK: return kKeyCapsLock;
    case SDLK_ESCAPE: return kKeyEscape;
    case SDLK_SPACE: return kKeySpace;
    case SDLK_PAGEUP: return kKeyPageUp;
    case SDLK_PAGEDOWN: return kKeyPageDown;
    case SDLK_END: return kKeyEnd;
    case SDLK_HOME: return kKeyHome;
    case SDLK_LEFT: return kKeyLeft;
    case SDLK_UP: return kKeyUp;
    case SDLK_RIGHT: return kKeyRight;
    case SDLK_DOWN: return kKeyDown;
    case SDLK_INSERT: return kKeyInsert;
    case SDLK_DELETE: return kKeyDelete;
    default: return 0;
  }
}

}  // namespace

// On a French layout the key in the Q position has the symbol a and gives 65; asking its position
// first would give 81. The top-row 1 there has the symbol &, which neither the symbol nor the name
// lookup knows, so its position gives 49.
uint8_t VirtualKeyFromSdl(const SDL_Keysym& key) {
  if (uint8_t code = KeypadKey(key.scancode)) return code;
  if (uint8_t code = CharacterKey(key.sym)) return code;
  if (uint8_t code = NamedKey(key.sym)) return code;
  return CharacterKeyByPosition(key.scancode);
}
