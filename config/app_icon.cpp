#include "config/app_icon.h"

#include <cmath>

#include "bitmap/bmp_reader.h"
#include "platform/atomic_file.h"

namespace {

constexpr int kMaxIconSide = 256;

uint32_t ReadLe(const uint8_t* p, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

// An icon is a plain picture: small, uncompressed, bottom-up, with its file
// header. Anything else is taken for a damaged file before it is decoded.
bool BmpHeaderIsSound(const char* path) {
  uint8_t header[54];
  size_t size = 0;
  if (!ReadFilePrefix(path, header, sizeof header, &size) || size < sizeof header) return false;
  if (header[0] != 'B' || header[1] != 'M') return false;
  const uint32_t infoSize = ReadLe(header + 14, 4);
  const auto width = static_cast<int32_t>(ReadLe(header + 18, 4));
  const auto height = static_cast<int32_t>(ReadLe(header + 22, 4));
  const uint32_t bitsPerPixel = ReadLe(header + 28, 2);
  const uint32_t compression = ReadLe(header + 30, 4);
  if (infoSize < 40) return false;
  // Bottom-up rows only: a negative height is refused rather than trusted.
  if (width <= 0 || width > kMaxIconSide || height <= 0 || height > kMaxIconSide) return false;
  switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 24:
      return compression == 0;
    case 16:
    case 32:
      return compression == 0 || compression == 3;  // 3: bit fields
    default:
      return false;  // run-length and embedded formats never reach the loader
  }
}

// The decoder's rows run bottom first; an icon's top first.
IconImage ToRgba(const RgbImage& image) {
  IconImage icon;
  icon.width = image.width;
  icon.height = image.height;
  icon.rgba.resize(static_cast<size_t>(icon.width) * icon.height * 4);
  for (int y = 0; y < icon.height; ++y) {
    const uint8_t* in = image.pixels.get() + static_cast<size_t>(icon.height - 1 - y) * icon.width * 3;
    uint8_t* out = icon.rgba.data() + static_cast<size_t>(y) * icon.width * 4;
    for (int x = 0; x < icon.width; ++x) {
      out[4 * x] = in[3 * x];
      out[4 * x + 1] = in[3 * x + 1];
      out[4 * x + 2] = in[3 * x + 2];
      out[4 * x + 3] = 255;
    }
  }
  return icon;
}

void Fill(IconImage& icon, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  if (x < 0 || y < 0 || x >= icon.width || y >= icon.height) return;
  uint8_t* p = icon.rgba.data() + (static_cast<size_t>(y) * icon.width + x) * 4;
  p[0] = r;
  p[1] = g;
  p[2] = b;
  p[3] = 255;
}

}  // namespace

IconImage LoadIconBmp(const char* path) {
  if (!BmpHeaderIsSound(path)) return {};
  RgbImage image;
  if (ReadBitmapFile(path, &image, nullptr) != BitmapError::None) return {};
  if (image.width <= 0 || image.width > kMaxIconSide || image.height <= 0 || image.height > kMaxIconSide)
    return {};
  return ToRgba(image);
}

IconImage DrawBuiltInIcon(int size) {
  IconImage icon;
  if (size <= 0 || size > kMaxIconSide) return icon;
  icon.width = icon.height = size;
  icon.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  const float s = static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Unit coordinates from the tile centre.
      const float u = (x + 0.5f) / s - 0.5f;
      const float v = (y + 0.5f) / s;
      const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
      Fill(icon, x, y, edge ? 16 : 40, edge ? 40 : 80, edge ? 96 : 160);
      // A pin: a round head over a narrow neck and a wide belly.
      const float headV = v - 0.22f, bellyV = v - 0.66f;
      const float half = headV * headV < 0.01f     ? std::sqrt(0.01f - headV * headV)
                         : v > 0.30f && v < 0.44f  ? 0.06f
                         : bellyV * bellyV < 0.06f ? 0.16f - bellyV * bellyV * 1.5f
                                                   : 0.0f;
      if (v > 0.10f && v < 0.92f && u * u < half * half) {
        const bool stripe = v > 0.36f && v < 0.41f;
        Fill(icon, x, y, stripe ? 200 : 245, stripe ? 30 : 245, stripe ? 30 : 240);
      }
    }
  }
  return icon;
}

AppIcon LoadAppIcon() {
  AppIcon icon{LoadIconBmp("data/configicon32.bmp"), LoadIconBmp("data/configicon16.bmp")};
  if (icon.big.width == 0) icon.big = DrawBuiltInIcon(32);
  if (icon.small.width == 0) icon.small = DrawBuiltInIcon(16);
  return icon;
}
