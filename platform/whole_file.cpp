/*
 * Loads a regular file into a heap buffer under a size limit and reports the outcome as one result
 * code. On every result but Read the caller's struct is left empty.
 */
#include "platform/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "platform/file_kind.h"
#include "platform/open_file.h"
#include "platform/utf8_path.h"

WholeFileResult ReadWholeFile(const char* path, size_t maxSize, WholeFile* file) {
  *file = WholeFile{};
  if (!path) return WholeFileResult::Missing;
  // Checked before the open, because opening a FIFO for reading can block until a writer appears.
  const FileKind kind = KindOfFile(path);
  if (kind == FileKind::Missing) return WholeFileResult::Missing;
  if (kind == FileKind::Other) return WholeFileResult::NotAFile;
  std::FILE* stream = OpenFile(path, "rb");
  if (!stream) return WholeFileResult::Missing;

  std::error_code error;
  const std::filesystem::path name = PathFromUtf8(path);
  const bool regular = std::filesystem::is_regular_file(name, error);
  const uintmax_t size = regular ? std::filesystem::file_size(name, error) : 0;
  WholeFileResult result = WholeFileResult::Read;
  // The error is tested before the size: a failed file_size returns the largest uintmax_t, which
  // would otherwise pass for TooLarge.
  if (!regular || error) {
    result = WholeFileResult::NotAFile;
  } else if (size > maxSize) {
    result = WholeFileResult::TooLarge;
  } else {
    // At least one byte is allocated, so an empty file still gets a buffer.
    file->bytes.reset(new (std::nothrow) uint8_t[size ? size : 1]);
    if (!file->bytes) {
      result = WholeFileResult::OutOfMemory;
    } else if (std::fread(file->bytes.get(), 1, size, stream) != size) {
      result = WholeFileResult::NotAFile;
    } else {
      file->size = static_cast<size_t>(size);
    }
  }
  std::fclose(stream);
  if (result != WholeFileResult::Read) *file = WholeFile{};
  return result;
}
