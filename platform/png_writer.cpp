/*
 * Builds a whole PNG in memory and writes it out in one go. WritePngFile lays out the pixel rows,
 * StoredZlib wraps them as an uncompressed zlib stream, and PutChunk frames each part with its
 * length and checksum.
 */
#include "platform/png_writer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct CrcTable {
  uint32_t entries[256];
  CrcTable() {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
  }
};

// Starts from all ones and inverts the result, as PNG requires. Each step folds one byte in
// through the table.
uint32_t Crc32(const uint8_t* data, size_t size) {
  static const CrcTable table;  // thread-safe initialisation
  uint32_t crc = ~0u;
  for (size_t i = 0; i < size; ++i) crc = table.entries[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v >> 24);
  out.push_back((v >> 16) & 0xFF);
  out.push_back((v >> 8) & 0xFF);
  out.push_back(v & 0xFF);
}

// The length counts the data alone, but the checksum also covers the type, so the two are joined
// first. An empty chunk such as IEND still gets a checksum over its type.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, Crc32(body.data(), body.size()));
}

// A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, the second
// flagged as last. Length and complement go low byte first, the closing Adler-32 high byte first.
// The loop runs at least once, so empty input still gets a final block.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t at = 0;
  do {
    const size_t block = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + block == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(block & 0xFF);
    z.push_back(block >> 8);
    z.push_back(~block & 0xFF);
    z.push_back((~block >> 8) & 0xFF);
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + block));
    at += block;
  } while (at < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(z, (b << 16) | a);
  return z;
}

}  // namespace

bool WritePngFile(const std::string& path, const uint8_t* rgb, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
  for (int y = 0; y < height; ++y) {
    // Filter type 0: the row follows as it is.
    raw.push_back(0);
    const uint8_t* row = rgb + static_cast<size_t>(y) * 3 * width;
    raw.insert(raw.end(), row, row + 3 * static_cast<size_t>(width));
  }
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  // 8 bits per channel, colour type 2 (RGB), standard compression and filtering, no interlacing.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // fclose comes first so the file is closed even after a short write, and a failed final flush
  // counts as failure.
  return std::fclose(file) == 0 && ok;
}
