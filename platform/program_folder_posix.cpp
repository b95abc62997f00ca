/*
 * Reads the link Linux keeps to the running executable and drops the file name.
 */
#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || self.empty()) return "";
  return self.parent_path().string() + "/";
}
