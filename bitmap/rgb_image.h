// A decoded picture: width x height pixels, 3 bytes each (R, G, B), rows
// tightly packed, bottom row first.
#pragma once

#include <cstdint>
#include <memory>

struct RgbImage {
  int32_t width = 0;
  int32_t height = 0;
  std::unique_ptr<uint8_t[]> pixels;
};
