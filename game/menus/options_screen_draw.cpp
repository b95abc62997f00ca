#include "game/menus/options_screen.h"

// Placeholder until this module lands.
void DrawOptionsScreen() {}
