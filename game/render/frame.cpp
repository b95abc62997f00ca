#include "game/render/frame.h"

// Placeholder until this module lands.
int DrawFrame() { return 1; }
void TakeInGameSnapshot() {}
