/*
 * Gives the file helpers their Windows form: UTF-8 paths become wide ones, and system error codes
 * become C library wording where one fits. Reads and write checks go through OpenRegularFile,
 * which filters out whatever is not a disk file. A save runs in strict order: clear the old
 * temporary, write, flush, close, then move it over the target. Each failure after the temporary
 * is created deletes it and leaves the target as it was.
 */
#include "platform/atomic_file.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/file_kind.h"
#include "platform/utf8_path.h"

namespace {

std::wstring Wide(const std::string& utf8) { return PathFromUtf8(utf8).wstring(); }

// Accepts both slashes. A root keeps its slash: "C:\a.cfg" gives "C:\", because "C:" alone would
// mean the current folder of that drive. "data\a.cfg" gives "data", and the result is never empty.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return ".";
  if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The C library's wording for the errors a save meets, so a reason reads as
// it does on the other systems; the system's own text for the rest.
std::string Reason(DWORD code) {
  // Stays 0 for a code with no C counterpart, which then gets the system's own text.
  int errorNumber = 0;
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      errorNumber = ENOENT;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      errorNumber = EACCES;
      break;
    case ERROR_WRITE_PROTECT:
      errorNumber = EROFS;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      errorNumber = ENOSPC;
      break;
    case ERROR_FILENAME_EXCED_RANGE:
      errorNumber = ENAMETOOLONG;
      break;
    default:
      break;
  }
  if (errorNumber != 0) return std::strerror(errorNumber);
  // FormatMessageW allocates this buffer itself, hence the LocalFree below.
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = length ? Utf8FromPath(std::filesystem::path(text)) : "error " + std::to_string(code);
  if (text) LocalFree(text);
  // System messages end in a full stop and a line break, which would spoil a reason placed at the
  // end of a sentence.
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.' ||
                             reason.back() == ' '))
    reason.pop_back();
  return reason;
}

void SetError(std::string* error, const std::string& what, DWORD code) {
  if (error) *error = what + ": " + Reason(code);
}

// A handle to a regular file on disk, never a device, pipe or folder
// (CreateFileW opens "CON" or a named pipe as readily as a file).
HANDLE OpenRegularFile(const char* path, DWORD access) {
  if (KindOfFile(path) != FileKind::Regular) return INVALID_HANDLE_VALUE;
  // Sharing everything lets the open succeed while other programs have the file open, as far as
  // their own share modes allow.
  const HANDLE file = CreateFileW(Wide(path).c_str(), access,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return file;
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

bool WriteAll(HANDLE file, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    // WriteFile counts in 32 bits while size_t may hold more, so large data goes in pieces of at
    // most 256 MiB: 600 MiB goes as 256, 256 and 88.
    const DWORD chunk = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
    DWORD written = 0;
    // A write that succeeds with no progress counts as failure; otherwise the loop could run
    // forever.
    if (!WriteFile(file, bytes, chunk, &written, nullptr) || written == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

}  // namespace

bool ReadFilePrefix(const char* path, uint8_t* buffer, size_t capacity, size_t* size) {
  *size = 0;
  const HANDLE file = OpenRegularFile(path, GENERIC_READ);
  if (file == INVALID_HANDLE_VALUE) return false;
  while (*size < capacity) {
    const size_t left = capacity - *size;
    const DWORD chunk = left > 0x10000000 ? 0x10000000 : static_cast<DWORD>(left);
    DWORD got = 0;
    // A failed read and the end of the file both end the loop, and what was read so far is kept.
    if (!ReadFile(file, buffer + *size, chunk, &got, nullptr) || got == 0) break;
    *size += got;
  }
  CloseHandle(file);
  return true;
}

bool ExistsUnwritable(const char* path) {
  const FileKind kind = KindOfFile(path);
  // Missing gives false, since nothing is there to protect; a folder or device gives true.
  if (kind != FileKind::Regular) return kind == FileKind::Other;
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return true;
  // Opening for writing asks the system about access rights without changing the contents. A file
  // that another program holds without write sharing also counts as unwritable.
  const HANDLE file = OpenRegularFile(path, GENERIC_WRITE);
  if (file == INVALID_HANDLE_VALUE) return true;
  CloseHandle(file);
  return false;
}

bool FolderAcceptsNewFiles(const char* folder) {
  const std::wstring probe = Wide(std::string(folder) + "\\.quorvex-write-test");
  // Closing the handle deletes the probe, so no separate removal is needed; CREATE_ALWAYS copes
  // with one left over.
  const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool WriteFileAtomically(const char* path, const uint8_t* bytes, size_t size,
                         std::string* error) {
  const std::string target(path);
  const std::string folder = FolderOf(target);
  // A root folder such as "C:\" already ends in a slash and must not get a second one.
  const std::string separator = folder.back() == '\\' || folder.back() == '/' ? "" : "\\";
  // One fixed name per target, as on the other systems: a save cut short
  // leaves at most this one file, and the next save clears it first.
  const std::wstring temp = Wide(folder + separator + "." + NameOf(target) + ".tmp");
  const std::wstring wideTarget = Wide(target);
  // DeleteFileW refuses a read-only file, so the attribute is cleared first. Both calls may fail
  // when no old temporary exists, which is fine.
  SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(temp.c_str());
  // CREATE_NEW fails if the name is still taken, and a share mode of 0 keeps others from opening
  // the file while it is half written.
  const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    SetError(error, "Cannot create a file in " + folder, GetLastError());
    return false;
  }
  if (!WriteAll(file, bytes, size) || !FlushFileBuffers(file)) {
    // Taken before the clean-up calls, which can replace the last error.
    const DWORD code = GetLastError();
    CloseHandle(file);
    DeleteFileW(temp.c_str());
    SetError(error, "Cannot write " + target, code);
    return false;
  }
  // The handle shares nothing, so the move below would fail while it is still open.
  CloseHandle(file);
  // Windows would refuse a folder in the way with "access denied"; say what
  // stands there, as the other systems do.
  const DWORD existing = GetFileAttributesW(wideTarget.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY)) {
    DeleteFileW(temp.c_str());
    if (error) *error = "Cannot replace " + target + ": " + std::strerror(EISDIR);
    return false;
  }
  // Write-through makes the call return only once the move has reached the disk.
  if (!MoveFileExW(temp.c_str(), wideTarget.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = GetLastError();
    DeleteFileW(temp.c_str());
    SetError(error, "Cannot replace " + target, code);
    return false;
  }
  return true;
}
