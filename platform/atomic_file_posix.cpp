#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_kind.h"

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void SetError(std::string* error, const std::string& what, int code) {
  if (error) *error = what + ": " + std::strerror(code);
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Opens `path` for reading without waiting on it: a FIFO would block open()
// until a writer came, and a terminal must not become ours. -1 when it cannot
// be opened or is not a regular file.
int OpenRegularFile(const char* path, int access) {
  const int fd = ::open(path, access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace

bool ReadFilePrefix(const char* path, uint8_t* buffer, size_t capacity, size_t* size) {
  *size = 0;
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return false;
  while (*size < capacity) {
    const ssize_t got = ::read(fd, buffer + *size, capacity - *size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    *size += static_cast<size_t>(got);
  }
  ::close(fd);
  return true;
}

bool ExistsUnwritable(const char* path) {
  const FileKind kind = KindOfFile(path);
  if (kind != FileKind::Regular) return kind == FileKind::Other;
  const int fd = OpenRegularFile(path, O_WRONLY);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

bool FolderAcceptsNewFiles(const char* folder) {
  const std::string probe = std::string(folder) + "/.quorvex-write-test";
  ::unlink(probe.c_str());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

bool WriteFileAtomically(const char* path, const uint8_t* bytes, size_t size,
                         std::string* error) {
  const std::string target(path);
  const std::string folder = FolderOf(target);
  const size_t slash = target.find_last_of('/');
  // One fixed name per target: a save cut short leaves at most this one file,
  // and the next save clears it first (whatever it became meanwhile: a link
  // is not written through, a FIFO is not waited on).
  const std::string temp =
      folder + "/." + (slash == std::string::npos ? target : target.substr(slash + 1)) + ".tmp";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "Cannot create a file in " + folder, errno);
    return false;
  }
  if (!WriteAll(fd, bytes, size) || ::fsync(fd) != 0) {
    const int code = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    SetError(error, "Cannot write " + target, code);
    return false;
  }
  if (::close(fd) != 0) {
    const int code = errno;
    ::unlink(temp.c_str());
    SetError(error, "Cannot write " + target, code);
    return false;
  }
  if (::rename(temp.c_str(), path) != 0) {
    const int code = errno;
    ::unlink(temp.c_str());
    SetError(error, "Cannot replace " + target, code);
    return false;
  }
  // The rename lives in the folder; flushing it makes the new name survive a
  // power cut. A folder that cannot be flushed still holds the new file.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}
