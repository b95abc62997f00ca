/*
 * Splits the process's wide command line and converts each argument to UTF-8.
 */
#include "platform/command_line.h"

#include <windows.h>
#include <shellapi.h>

#include <filesystem>

#include "platform/utf8_path.h"

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  SetConsoleOutputCP(CP_UTF8);
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // If splitting fails, argv's own bytes serve instead.
  if (!wide) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromPath(std::filesystem::path(wide[i])));
  // One block holds the pointers and the strings.
  LocalFree(wide);
  return arguments;
}
