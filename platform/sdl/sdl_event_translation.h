// How one SDL event becomes a WindowEvent (the event pump's only logic).
#pragma once

#include <SDL_events.h>

#include "platform/sdl/sdl_events.h"

// Focus changes also take or give back the pointer (relative mouse mode);
// mouse motion counts only while the pointer is the game's.
WindowEvent TranslateSdlEvent(const SDL_Event& event);
