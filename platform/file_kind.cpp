#include "platform/file_kind.h"

#include <sys/stat.h>

FileKind KindOfFile(const char* path) {
  struct stat info {};
  if (!path || ::stat(path, &info) != 0) return FileKind::Missing;
  return S_ISREG(info.st_mode) ? FileKind::Regular : FileKind::Other;
}
