#include "platform/user_folder.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>

#include "platform/utf8_path.h"

std::string UserFolder() {
  // The roaming application-data folder, as SDL_GetPrefPath uses; asked of
  // the shell directly so config, which has no SDL, finds the same one.
  wchar_t* appData = nullptr;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &appData) != S_OK) {
    CoTaskMemFree(appData);
    return "";
  }
  const std::filesystem::path folder = std::filesystem::path(appData) / L"Quorvex";
  CoTaskMemFree(appData);
  return Utf8FromPath(folder) + "\\";
}
