#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string ProgramFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error || self.empty()) return "";
  return self.parent_path().string() + "/";
}

bool ChangeToProgramFolderIfNoData() {
  std::error_code error;
  if (fs::is_directory("data", error)) return true;
  const std::string folder = ProgramFolder();
  if (folder.empty() || !fs::is_directory(fs::path(folder) / "data", error)) return false;
  fs::current_path(folder, error);
  return !error;
}
