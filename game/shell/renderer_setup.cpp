#include "game/shell/renderer_setup.h"

// Placeholder until this module lands.
bool SetUpRenderer() { return false; }
