#include "game/menus/title_menu.h"

// Placeholder until this module lands.
void DrawTitleMenu() {}
