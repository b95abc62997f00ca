#include "game/menus/screen_flow.h"

// Placeholder until this module lands.
void AnimateMenuScreens() {}
void ReadMenuCursor(float& motionX, float& motionY) { motionX = motionY = 0; }
void HandleArrowKeys(float, float) {}
void HitTestMenu() {}
void ReadCursorReadoutKey() {}
void HandleEscape() {}
void HandleConfirm() {}
