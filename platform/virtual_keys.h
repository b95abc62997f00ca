// The virtual-key codes of the game's input: `game.keyDown` and `lastKeyCode`
// are indexed by them, the platform's key table produces them, the capture
// runner's key names and the tests speak them. They are the Win32 codes, so a
// letter is its capital ('A' 65 .. 'Z' 90) and a digit its character ('0' 48
// .. '9' 57).
#pragma once

inline constexpr int kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13;
inline constexpr int kKeyShift = 16, kKeyControl = 17, kKeyAlt = 18, kKeyPause = 19,
                     kKeyCapsLock = 20;
inline constexpr int kKeyEscape = 27, kKeySpace = 32;
inline constexpr int kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36;
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
inline constexpr int kKeyInsert = 45, kKeyDelete = 46;
inline constexpr int kKey0 = '0', kKey9 = '9';
inline constexpr int kKeyA = 'A', kKeyZ = 'Z';
inline constexpr int kKeyM = 'M', kKeyO = 'O', kKeyP = 'P', kKeyQ = 'Q', kKeyR = 'R';
// The keypad's digits, then * + , - . /
inline constexpr int kKeyNumpad0 = 96, kKeyNumpad1 = 97, kKeyNumpad9 = 105;
inline constexpr int kKeyMultiply = 106, kKeyAdd = 107, kKeySeparator = 108,
                     kKeySubtract = 109, kKeyDecimal = 110, kKeyDivide = 111;
inline constexpr int kKeyF1 = 112, kKeyF4 = 115, kKeyF10 = 121, kKeyF11 = 122, kKeyF12 = 123;
// A game controller's buttons, by their Win32 codes (VK_GAMEPAD_*). A press
// of one stores its code in lastKeyCode, never the keyboard key it stands for,
// so no controller button types an initial; the left stick's pushes share the
// d-pad's codes.
inline constexpr int kKeyPadA = 0xC3, kKeyPadB = 0xC4, kKeyPadX = 0xC5, kKeyPadY = 0xC6;
inline constexpr int kKeyPadRightShoulder = 0xC7, kKeyPadLeftShoulder = 0xC8;
inline constexpr int kKeyPadUp = 0xCB, kKeyPadDown = 0xCC, kKeyPadLeft = 0xCD,
                     kKeyPadRight = 0xCE;
