/*
 * Sorts a path by its status, following symbolic links, so a link counts as its target.
 */
#include "platform/file_kind.h"

#include <filesystem>
#include <system_error>

#include "platform/utf8_path.h"

FileKind KindOfFile(const char* path) {
  if (!path) return FileKind::Missing;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(PathFromUtf8(path), error);
  // A failed status lookup also reads as Missing.
  if (error || !std::filesystem::exists(status)) return FileKind::Missing;
  return std::filesystem::is_regular_file(status) ? FileKind::Regular : FileKind::Other;
}
