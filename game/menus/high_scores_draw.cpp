#include "game/menus/high_scores.h"

// Placeholder until this module lands.
void DrawHighScores() {}
