/*
 * Fetches the executable's path into a growing buffer and returns its folder as UTF-8.
 */
#include "platform/program_folder.h"

#include <windows.h>

#include <filesystem>
#include <vector>

#include "platform/utf8_path.h"

std::string ProgramFolder() {
  // Long paths need more than MAX_PATH; grow until the name fits.
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return "";
    // A cut-off name reports the full buffer size, so only a smaller length proves that it fitted.
    if (length < name.size()) break;
    if (name.size() > 32768) return "";
    name.resize(name.size() * 2);
  }
  const std::filesystem::path self(name.data());
  return Utf8FromPath(self.parent_path()) + "\\";
}
