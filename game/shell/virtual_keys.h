// The Win32 virtual-key codes by which `game.keyDown` and `lastKeyCode` are
// indexed (the platform's key table translates into them), for the keys the
// game itself reads.
#pragma once

inline constexpr int kKeyBackspace = 8, kKeyEnter = 13, kKeyEscape = 27;
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
inline constexpr int kKeyM = 77, kKeyO = 79, kKeyP = 80, kKeyQ = 81;
