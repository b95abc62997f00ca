/*
 * Draws a known two-colour picture into a HeadlessGl, then checks it by direct pixel reads and by
 * decoding the PNG made from it. The decoder is written out here down to the checksums and shares
 * no code with the writer, so a mistake in the writer can't cancel itself out. Rows are counted
 * from the bottom in GL and from the top in the file, and the tests pin down both orders. The
 * writer is also tried alone, on an image too big for one stored block and on empty ones.
 */
#include "platform/headless/headless_gl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "platform/png_writer.h"
#include "tests/support/temp_folder.h"

namespace {

uint32_t BigEndian(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The bit-by-bit form of PNG's CRC-32: the register starts as all ones and is inverted at the end.
// A chunk's CRC covers its type and data but not its length, so the caller passes 4 + length bytes
// starting at the type.
uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

struct Png {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;  // top row first
};

// Reads what WritePngFile promises: 8-bit RGB, no interlace, filter 0, a zlib
// stream of stored blocks. Every CRC and the Adler-32 are checked.
std::optional<Png> ReadStoredPng(const std::vector<uint8_t>& file) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) return std::nullopt;
  Png png;
  std::vector<uint8_t> z;
  bool ended = false;
  // A chunk is 12 bytes plus its data: length, type and CRC take 4 each. An empty chunk such as
  // IEND still needs those 12.
  for (size_t at = 8; at + 12 <= file.size() && !ended;) {
    const uint32_t length = BigEndian(&file[at]);
    // Must come before the CRC check, which reads up to the end of the chunk.
    if (at + 12 + length > file.size()) return std::nullopt;
    const uint8_t* type = &file[at + 4];
    const uint8_t* data = type + 4;
    if (Crc32(type, 4 + length) != BigEndian(data + length)) return std::nullopt;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      // The length is tested first, so that data[8] to data[12] lie inside the chunk: bit depth 8,
      // colour type 2 (RGB), no interlace.
      if (length != 13 || data[8] != 8 || data[9] != 2 || data[12] != 0) return std::nullopt;
      png.width = BigEndian(data);
      png.height = BigEndian(data + 4);
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // The zlib stream may be split anywhere between IDAT chunks, so their data is joined before
      // it is parsed.
      z.insert(z.end(), data, data + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    }
    at += 12 + length;
  }
  // Six bytes are the 2-byte zlib header and the 4-byte Adler-32. The header read as one
  // big-endian number must divide by 31: 0x78 0x01 is 30721 = 31 * 991.
  if (!ended || z.size() < 6 || (z[0] * 256 + z[1]) % 31 != 0 || (z[0] & 0x0F) != 8)
    return std::nullopt;
  std::vector<uint8_t> raw;
  size_t at = 2;
  for (bool last = false; !last;) {
    if (at + 5 > z.size() || (z[at] & 0x06) != 0) return std::nullopt;
    last = z[at] & 1;
    const unsigned len = z[at + 1] | z[at + 2] << 8;
    const unsigned nlen = z[at + 3] | z[at + 4] << 8;
    // The second length is the complement of the first. The 6x4 picture has 4 * (1 + 18) = 76
    // bytes of rows: 0x004C and 0xFFB3.
    if ((len ^ 0xFFFF) != nlen || at + 5 + len > z.size()) return std::nullopt;
    raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
    at += 5 + len;
  }
  uint32_t a = 1, b = 0;
  // b adds the a that this same byte has just updated, so the order of the two assignments
  // matters.
  for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
  if (at + 4 > z.size() || BigEndian(&z[at]) != (b << 16 | a)) return std::nullopt;
  const size_t stride = 1 + 3 * size_t(png.width);
  // Keeps the row slices below inside raw.
  if (raw.size() != stride * png.height) return std::nullopt;
  for (size_t y = 0; y < png.height; ++y) {
    if (raw[y * stride] != 0) return std::nullopt;
    png.rgb.insert(png.rgb.end(), raw.begin() + y * stride + 1, raw.begin() + (y + 1) * stride);
  }
  return png;
}

// Red below, green in the top two rows.
void DrawTwoBands(int width) {
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // The scissor box starts at the bottom left and glClear obeys it, so this covers rows 2 and 3 of
  // a picture 4 high.
  glScissor(0, 2, width, 2);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

TEST(HeadlessGl, DrawsIntoMemoryBottomRowFirst) {
  HeadlessGl gl(6, 4);
  ASSERT_TRUE(gl.ok());
  EXPECT_EQ(gl.width(), 6);
  EXPECT_EQ(gl.height(), 4);
  DrawTwoBands(6);
  uint8_t rgb[3];
  gl.PixelAt(5, 0, rgb);
  EXPECT_EQ((std::vector<int>{rgb[0], rgb[1], rgb[2]}), (std::vector<int>{255, 0, 0}));
  gl.PixelAt(0, 3, rgb);
  EXPECT_EQ((std::vector<int>{rgb[0], rgb[1], rgb[2]}), (std::vector<int>{0, 255, 0}));
}

TEST(HeadlessGl, WritesAPngTopRowFirst) {
  TempFolder folder;
  HeadlessGl gl(6, 4);
  ASSERT_TRUE(gl.ok());
  DrawTwoBands(6);
  ASSERT_TRUE(gl.WritePng("shot.png"));
  const std::optional<Png> png = ReadStoredPng(ReadFile("shot.png"));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 6u);
  EXPECT_EQ(png->height, 4u);
  const uint8_t* top = &png->rgb[0];
  // The fourth row of the file: 3 rows of 6 pixels of 3 bytes come before it.
  const uint8_t* bottom = &png->rgb[3 * 6 * 3];
  EXPECT_EQ((std::vector<int>{top[0], top[1], top[2]}), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ((std::vector<int>{bottom[0], bottom[1], bottom[2]}), (std::vector<int>{255, 0, 0}));
}

TEST(PngWriter, LargeImageSpansSeveralStoredBlocks) {
  TempFolder folder;
  const int width = 200, height = 150;  // 90,150 bytes of rows: two blocks
  std::vector<uint8_t> rgb(size_t(width) * height * 3);
  // 31 is odd, so the bytes run through all 256 values before repeating, and a byte lost or
  // doubled where two blocks meet shows up.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(i * 31);
  ASSERT_TRUE(WritePngFile("big.png", rgb.data(), width, height));
  const std::optional<Png> png = ReadStoredPng(ReadFile("big.png"));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->rgb, rgb);
}

TEST(PngWriter, RefusesAnEmptyImage) {
  TempFolder folder;
  uint8_t pixel[3] = {};
  EXPECT_FALSE(WritePngFile("none.png", pixel, 0, 5));
  EXPECT_FALSE(WritePngFile("none.png", pixel, 5, 0));
}

}  // namespace
