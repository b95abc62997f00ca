// Small whole-file helpers for the game's own files (settings, high scores).
// Paths are UTF-8; a failure's reason reads the same on every system
// ("Permission denied", "No such file or directory", ...).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads at most `capacity` bytes from the start of a regular file into
// `buffer`, storing the count in *size. False when the path cannot be opened
// or is not a regular file (a directory, FIFO or device of that name, say);
// never waits for a FIFO's writer.
bool ReadFilePrefix(const char* path, uint8_t* buffer, size_t capacity, size_t* size);

// True when `path` exists but a save should leave it alone: a regular file
// this user may not write, or anything that is not a regular file. Never
// waits for a FIFO.
bool ExistsUnwritable(const char* path);

// True when a new file can be made in `folder`: one is created there under a
// scratch name and removed again.
bool FolderAcceptsNewFiles(const char* folder);

// Replaces `path` with `bytes` atomically: written to the temporary file
// ".NAME.tmp" beside it (one fixed name per target, cleared before use),
// flushed, then renamed over the old one and the folder flushed, so an
// interrupted save leaves either the old file or the new one, never a mix,
// and at most that one temporary. On failure the old file is untouched, the
// temporary is removed, and *error (when given) says why in a sentence fit
// for the user.
bool WriteFileAtomically(const char* path, const uint8_t* bytes, size_t size,
                         std::string* error);
