#include "game/sim/scoring.h"

// Placeholder until this module lands.
void ScoreBall() {}
void AdvanceFrame() {}
