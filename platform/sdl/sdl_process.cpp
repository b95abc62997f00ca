/*
 * Shuts down every SDL subsystem at once, however often each was started.
 */
#include "platform/sdl/sdl_process.h"

#include <SDL.h>

void ShutDownSdl() { SDL_Quit(); }
