/*
 * Widens both arguments for _wfopen: the path through PathFromUtf8, the mode one char at a time.
 */
#include "platform/open_file.h"

#include <cwchar>
#include <string>

#include "platform/utf8_path.h"

std::FILE* OpenFile(const char* path, const char* mode) {
  const std::string modeText(mode);
  const std::wstring wideMode(modeText.begin(), modeText.end());  // ASCII letters only
  return _wfopen(PathFromUtf8(path).c_str(), wideMode.c_str());
}
