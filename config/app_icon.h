// The program's icon, at 32 x 32 for the title bar and task switcher and at
// 16 x 16 for small places, as plain RGBA pixels (top row first).
#pragma once

#include <cstdint>
#include <vector>

struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

struct AppIcon {
  IconImage big;
  IconImage small;
};

// Reads a BMP icon image. Empty (width 0) when the file is missing, damaged,
// compressed or larger than 256 pixels either way.
IconImage LoadIconBmp(const char* path);

// A bowling pin on a blue tile, drawn in code: the icon when the data files
// are missing, so the program never fails for want of its icon.
IconImage DrawBuiltInIcon(int size);

// data/configicon32.bmp and data/configicon16.bmp, each replaced by the
// built-in drawing when it cannot be read.
AppIcon LoadAppIcon();
