// The game window's SDL handle, for the rest of the SDL layer (message boxes
// that belong to it); nullptr while there is no window. Not for the game.
#pragma once

struct SDL_Window;

SDL_Window* CurrentSdlWindow();

// A full-screen window minimises when it loses the focus, and a message box of
// the game's takes it: from here until the window has the focus again (the
// event pump reports it through GameWindowRefocused), losing it minimises
// nothing.
void KeepGameWindowUntilRefocused();
void GameWindowRefocused();
