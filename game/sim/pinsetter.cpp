#include "game/sim/pinsetter.h"

// Placeholder until this module lands.
void RunPinsetter() {}
void SetUpNextBall() {}
