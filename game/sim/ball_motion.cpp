#include "game/sim/ball_motion.h"

// Placeholder until this module lands.
void RollReturnBall() {}
void SpinBall() {}
void AdvanceBall() {}
