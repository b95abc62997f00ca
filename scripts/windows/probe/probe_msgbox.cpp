// Shows one SDL message box with no parent window and before SDL_Init, the
// way the game reports a startup failure; exits 43 once it is dismissed.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
  // A UTF-8 title: window finders must see it as the program wrote it.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Probe box \xC3\x84",
                               "Press Enter to close this box.", nullptr) != 0) {
    std::fprintf(stderr, "SDL_ShowSimpleMessageBox: %s\n", SDL_GetError());
    return 2;
  }
  return 43;
}
