/*
 * Looks for data/ in both places before moving; the error_code overloads turn file system errors
 * into a false result instead of an exception.
 */
#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/utf8_path.h"

namespace fs = std::filesystem;

bool ChangeToProgramFolderIfNoData() {
  std::error_code error;
  if (fs::is_directory("data", error)) return true;
  const std::string folder = ProgramFolder();
  if (folder.empty() || !fs::is_directory(PathFromUtf8(folder) / "data", error)) return false;
  fs::current_path(PathFromUtf8(folder), error);
  return !error;
}
