#include "game/sim/pins.h"

// Placeholder until this module lands.
void RackPins(float) {}
void UpdatePinFall() {}
void CollideBallWithPins() {}
void CollidePins() {}
void MovePins() {}
