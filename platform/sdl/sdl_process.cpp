#include "platform/sdl/sdl_process.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

bool ChangeToProgramFolderIfNoData() {
  std::error_code error;
  if (std::filesystem::is_directory("data", error)) return true;
  char* base = SDL_GetBasePath();  // the executable's folder (/proc/self/exe)
  if (!base) return false;
  std::filesystem::current_path(base, error);
  SDL_free(base);
  return !error && std::filesystem::is_directory("data", error);
}

void ShutDownSdl() { SDL_Quit(); }
