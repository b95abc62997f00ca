// Key names of capture scripts and the Win32 virtual-key codes the game tests.
#pragma once

#include <string_view>

// Enter, Escape, Space, Backspace, Tab, Left, Right, Up, Down, Shift, Control,
// A..Z, 0..9, Numpad0..Numpad9, F1..F12 (case-insensitive); a plain number
// 1..255 is taken as a code. 0 for an unknown name.
int KeyCodeByName(std::string_view name);
