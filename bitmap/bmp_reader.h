// The BMP decoder: the game's textures (LoadBitmapImage) and config's icon
// read their pictures through it. It gives the reason of a refusal, for
// callers that must explain it instead of showing a message box (the asset
// checker, the fuzz target).
//
// Accepted: a BMP file with its 14-byte file header, or a bare DIB; the 12-byte
// core header or the 40-byte info header; 1, 4 and 8 bits per pixel with a
// palette, 16, 24 and 32 bits per pixel; uncompressed, RLE8, RLE4 and
// BI_BITFIELDS; bottom-up and top-down rows. The result is always 24-bit RGB,
// rows tightly packed, bottom row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "bitmap/rgb_image.h"

enum class BitmapError {
  None,
  Missing,        // the file cannot be opened at all: no message
  UnknownFormat,  // "Unknown DIB file format."
  Conversion,     // "Image file conversion error."
  OutOfMemory,    // "Out of memory."
  OpenFailed,     // "Failed to open DIB file %s.\n" (opened but unreadable)
};

// Largest picture accepted, in pixels per side and in all; anything bigger is
// taken for a damaged header rather than a texture.
constexpr int32_t kMaxBitmapSide = 16384;
constexpr int64_t kMaxBitmapPixels = int64_t{4096} * 4096;

// Decodes `size` bytes into *image. On failure *image is left empty and, when
// `why` is given, it receives a short lower-case reason such as
// "unsupported bitmap header size 64" or "truncated pixel data".
BitmapError DecodeBitmap(const uint8_t* data, size_t size, RgbImage* image, std::string* why);

// Reads the whole file and decodes it; no message box.
BitmapError ReadBitmapFile(const char* path, RgbImage* image, std::string* why);

// The text the user sees for an error (the path fills OpenFailed's %s); empty
// for None and Missing.
std::string BitmapErrorMessage(BitmapError error, const char* path);
