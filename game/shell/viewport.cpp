#include "game/shell/viewport.h"

// Placeholder until this module lands.
void SetViewport(int, int) {}
