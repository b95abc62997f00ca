#include "game/sim/lane_oil.h"

// Placeholder until this module lands.
void GenerateLaneOil() {}
void TrackOil() {}
