/*
 * Reads the start of a regular file, and replaces a whole file by filling a uniquely named
 * temporary, flushing it and renaming it over the target. The temporary sits in the target's own
 * folder because rename cannot cross filesystems. Each failure after its creation removes it
 * again.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// "data/a.cfg" gives "data", "a.cfg" gives "." and "/a.cfg" gives "/".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void SetError(std::string* error, const std::string& what, int code) {
  if (error) *error = what + ": " + std::strerror(code);
}

// write may take fewer bytes than asked, so the loop moves on by what was taken; a signal's EINTR
// just retries.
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

}  // namespace

bool ReadFilePrefix(const char* path, uint8_t* buffer, size_t capacity, size_t* size) {
  *size = 0;
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  while (*size < capacity) {
    const ssize_t got = ::read(fd, buffer + *size, capacity - *size);
    if (got < 0 && errno == EINTR) continue;
    // End of file and a read error both stop here, and the bytes read so far still count as
    // success.
    if (got <= 0) break;
    *size += static_cast<size_t>(got);
  }
  ::close(fd);
  return true;
}

bool WriteFileAtomically(const char* path, const uint8_t* bytes, size_t size,
                         std::string* error) {
  const std::string target(path);
  std::string temp = FolderOf(target) + "/.";
  const size_t slash = target.find_last_of('/');
  temp += (slash == std::string::npos ? target : target.substr(slash + 1)) + ".XXXXXX";

  // mkstemp fills in the six X's in place, so temp holds the real name from here on.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    SetError(error, "Cannot create a file in " + FolderOf(target), errno);
    return false;
  }
  // mkstemp makes the file 0600; the game's files are ordinary user files.
  ::fchmod(fd, 0644);
  if (!WriteAll(fd, bytes, size) || ::fsync(fd) != 0) {
    // Saved first, since close and unlink may overwrite errno.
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
  return true;
}
