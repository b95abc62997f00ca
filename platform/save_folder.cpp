/*
 * Chooses the save folder and keeps the current one in a process-wide string. ChooseSaveFolder
 * only returns its choice; SavePath uses it once SetSaveFolder has stored it.
 */
#include "platform/save_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/user_folder.h"
#include "platform/utf8_path.h"

namespace {
std::string saveFolder;
}  // namespace

std::string ChooseSaveFolder() {
  if (FolderAcceptsNewFiles(".")) return "";
  const std::string folder = UserFolder();
  if (folder.empty()) return "";
  std::error_code error;
  std::filesystem::create_directories(PathFromUtf8(folder), error);
  // Success is judged by the folder being there, whether it was just made or already existed.
  if (!std::filesystem::is_directory(PathFromUtf8(folder), error)) return "";
  return folder;
}

void SetSaveFolder(const std::string& folder) { saveFolder = folder; }

const std::string& SaveFolder() { return saveFolder; }

// Adds no separator, so a folder that is set must end in one.
std::string SavePath(const char* fileName) { return saveFolder + fileName; }
