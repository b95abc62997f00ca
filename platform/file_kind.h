// What a path names, found without opening it. Opening a FIFO waits until a
// writer comes, so every reader of outside files asks this before it opens
// one (the game's files, models, bitmaps, sounds, the font).
#pragma once

enum class FileKind {
  Missing,  // nothing there, or nothing this user may look at
  Regular,
  Other,    // a folder, FIFO, device or socket
};

FileKind KindOfFile(const char* path);
