// Reading one of the game's data files whole: the models and bitmaps are
// parsed from memory, so each is read in one go, once, and only when it is a
// regular file of a sensible size (a FIFO named like a model must not hang
// start-up, a huge file must not exhaust memory).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

enum class WholeFileResult {
  Read,
  Missing,      // nothing there (or it could not be opened at all)
  NotAFile,     // a folder, FIFO, device or socket, or a read that failed
  TooLarge,     // more than the caller's limit
  OutOfMemory,
};

struct WholeFile {
  std::unique_ptr<uint8_t[]> bytes;  // never null after Read, even for 0 bytes
  size_t size = 0;
};

WholeFileResult ReadWholeFile(const char* path, size_t maxSize, WholeFile* file);
