#include "game/menus/ball_select.h"

// Placeholder until this module lands.
void DrawBallSelect() {}
