#include "game/sim/approach.h"

// Placeholder until this module lands.
void SteerBowler(float, float) {}
void AdvanceThrow() {}
void SwingThrowMeters() {}
void TrackBowler() {}
void RampApproach() {}
void AnimateArm() {}
void CheckApproachStep() {}
