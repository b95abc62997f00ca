#include "platform/sdl/sdl_message_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/message_box.h"

namespace {

void ShowSdlMessageBox(const char* text, const char* caption, MessageIcon icon) {
  const Uint32 flags =
      icon == MessageIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  // No owner window, as every box of the game.
  if (SDL_ShowSimpleMessageBox(flags, caption, text, nullptr) != 0)
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

}  // namespace

void InstallSdlMessageBoxes() { SetMessageBoxHandler(ShowSdlMessageBox); }
