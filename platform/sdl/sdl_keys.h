// SDL keys -> the Win32 virtual-key codes the game's input fields hold.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>

#include "platform/sdl/sdl_events.h"

// Letters 65..90 whatever the shift state, digits 48..57, keypad 0..9 as
// 96..105 and its operators as 106..111 (whatever NumLock says), F1..F12 as
// 112..123, arrows 37..40, Enter 13 (the keypad's too), Escape 27, Space 32,
// Backspace 8, and the usual codes of the modifiers and navigation keys.
// 0 for a key the game has no code for.
uint8_t VirtualKeyFromSdl(const SDL_Keysym& key);
