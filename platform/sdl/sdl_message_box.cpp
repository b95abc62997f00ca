#include "platform/sdl/sdl_message_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/message_box.h"
#include "platform/sdl/sdl_window_handle.h"

namespace {

// Back in front with the focus, as it was before the box.
void ReturnToGameWindow(SDL_Window* window) {
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

void ShowSdlMessageBox(const char* text, const char* caption, MessageIcon icon) {
  const Uint32 flags =
      icon == MessageIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  // A box shown while the game's window exists belongs to it; at start-up and
  // after the window has closed there is none.
  SDL_Window* owner = CurrentSdlWindow();
  if (owner) KeepGameWindowUntilRefocused();
  const int shown = SDL_ShowSimpleMessageBox(flags, caption, text, owner);
  if (shown != 0) std::fprintf(stderr, "%s: %s\n", caption, text);
  if (owner) ReturnToGameWindow(owner);
}

}  // namespace

void InstallSdlMessageBoxes() { SetMessageBoxHandler(ShowSdlMessageBox); }
