/*
 * Builds model and bitmap files in memory, so that tests can vary their details without stored
 * assets. Out collects the bytes; Ms3dFixture::Bytes and WriteBmp use it to lay down headers and
 * records in file order. Pack and EncodeRunLengthRow prepare pixels for WriteBmp, and
 * SixColourPicture supplies a small picture that suits its encodings.
 */
#include "tests/support/asset_fixtures.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <random>

#include "platform/message_box.h"

namespace {

// Writes little-endian whatever the host is: wider values are split into bytes, low byte first, so
// U16(0x1234) gives 34 12. Bits above the written width are dropped, which lets callers pass
// unmasked values.
struct Out {
  std::vector<uint8_t> bytes;
  void U8(uint32_t v) { bytes.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) { U8(v), U8(v >> 8); }
  void U32(uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
  void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
  void Floats(const float* v, int n) {
    for (int i = 0; i < n; ++i) F32(v[i]);
  }
  // Fills a field of fixed width: "group" in 32 gives five letters and 27 zeros. Longer text is
  // cut, and then no zero ends it.
  void Text(const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) U8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
  }
  void PadTo(size_t size) { bytes.resize(size, 0); }
};

// Scales each 8-bit channel to the width of its mask, rounding to the nearest step. With mask
// 0x7C00 the top value is 31, so 128 becomes (128 * 31 + 127) / 255 = 16 and lands as 0x4000. The
// bits of a mask must be contiguous.
uint32_t Pack(const uint8_t* rgb, const uint32_t masks[3]) {
  uint32_t value = 0;
  for (int i = 0; i < 3; ++i) {
    // An empty mask would give a shift of 32, which is undefined for a 32-bit value.
    if (!masks[i]) continue;
    const int shift = std::countr_zero(masks[i]);
    const uint64_t top = masks[i] >> shift;
    value |= static_cast<uint32_t>((rgb[i] * top + 127) / 255) << shift;
  }
  return value;
}

// Runs of equal indices as encoded runs, other stretches of three or more as
// absolute runs, the way ordinary writers do.
void EncodeRunLengthRow(Out& out, const std::vector<uint8_t>& row, bool rle8) {
  size_t x = 0;
  // Stops at 255 because the count is stored in one byte.
  auto runAt = [&](size_t at) {
    size_t n = 1;
    while (at + n < row.size() && row[at + n] == row[at] && n < 255) ++n;
    return n;
  };
  while (x < row.size()) {
    size_t run = runAt(x);
    // One or two leftover pixels go out as encoded runs even when they differ: after a zero byte,
    // the counts 1 and 2 would mean end of bitmap and a position jump. The row 0 0 0 1 2 becomes
    // 03 00 01 01 01 02 in RLE8.
    if (run >= 2 || row.size() - x < 3) {
      out.U8(static_cast<uint32_t>(run));
      out.U8(rle8 ? row[x] : (row[x] << 4 | row[x]));
      x += run;
      continue;
    }
    size_t literal = 0;
    // Takes at least three pixels, even if a run starts among them, for the same reason. After
    // that it stops where the next run of two begins.
    while (x + literal < row.size() && literal < 255 && (literal < 3 || runAt(x + literal) < 2))
      ++literal;
    out.U8(0);
    out.U8(static_cast<uint32_t>(literal));
    const size_t start = out.bytes.size();
    if (rle8) {
      for (size_t i = 0; i < literal; ++i) out.U8(row[x + i]);
    } else {
      for (size_t i = 0; i < literal; i += 2)
        out.U8(row[x + i] << 4 | (i + 1 < literal ? row[x + i + 1] : 0));
    }
    // Absolute runs are padded to an even number of bytes; five RLE8 pixels take six.
    if ((out.bytes.size() - start) & 1) out.U8(0);
    x += literal;
  }
  out.U8(0), out.U8(0);
}

}  // namespace

// The loaders depend on this exact order and on there being no padding: a vertex takes 15 bytes, a
// triangle 70, a material 361. The counts are 16 bits wide, so larger lists would be written with
// a wrong count.
std::vector<uint8_t> Ms3dFixture::Bytes() const {
  Out out;
  out.Text("MS3D000000", 10);
  out.U32(static_cast<uint32_t>(version));
  out.U16(static_cast<uint32_t>(vertices.size()));
  for (const Vertex& v : vertices) {
    out.U8(0);
    out.Floats(v.position, 3);
    // A bone of -1 is stored as 0xFF.
    out.U8(static_cast<uint8_t>(v.bone));
    out.U8(0);
  }
  out.U16(static_cast<uint32_t>(triangles.size()));
  for (const Triangle& t : triangles) {
    out.U16(0);
    for (uint16_t v : t.vertices) out.U16(v);
    for (const auto& n : t.normals) out.Floats(n, 3);
    out.Floats(t.s, 3);
    out.Floats(t.t, 3);
    out.U8(1), out.U8(0);
  }
  out.U16(static_cast<uint32_t>(groups.size()));
  for (const Group& g : groups) {
    out.U8(0);
    out.Text("group", 32);
    out.U16(static_cast<uint32_t>(g.triangles.size()));
    for (uint16_t t : g.triangles) out.U16(t);
    out.U8(g.material);
  }
  out.U16(static_cast<uint32_t>(materials.size()));
  for (const Material& m : materials) {
    out.Text("material", 32);
    out.Floats(m.ambient, 4);
    out.Floats(m.diffuse, 4);
    out.Floats(m.specular, 4);
    out.Floats(m.emissive, 4);
    out.F32(m.shininess);
    out.F32(0);
    out.U8(0);
    out.Text(m.texture, 128);
    out.Text("", 128);
  }
  out.U16(0);  // what follows is not read
  return out.bytes;
}

// Adds four vertices, two triangles and one group, all its own, so squares can be added in any
// number up to the 16-bit indices. For a second square base is 4, and the triangles use 4 5 6 and
// 4 6 7.
void Ms3dFixture::AddSquare(float x0, float y0, float x1, float y1, uint8_t material) {
  const uint16_t base = static_cast<uint16_t>(vertices.size());
  const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (const auto& c : corners) vertices.push_back({{c[0], c[1], 0}, -1});
  const uint16_t first = static_cast<uint16_t>(triangles.size());
  Triangle a, b;
  const uint16_t av[3] = {0, 1, 2}, bv[3] = {0, 2, 3};
  for (int k = 0; k < 3; ++k) {
    a.vertices[k] = static_cast<uint16_t>(base + av[k]);
    b.vertices[k] = static_cast<uint16_t>(base + bv[k]);
    // Needs x1 > x0 and y1 > y0, as the comparisons tell the sides apart. t is 0 along the y1 edge
    // and 1 along y0.
    a.s[k] = corners[av[k]][0] > x0 ? 1.f : 0.f, a.t[k] = corners[av[k]][1] > y0 ? 0.f : 1.f;
    b.s[k] = corners[bv[k]][0] > x0 ? 1.f : 0.f, b.t[k] = corners[bv[k]][1] > y0 ? 0.f : 1.f;
  }
  triangles.push_back(a);
  triangles.push_back(b);
  groups.push_back({{first, static_cast<uint16_t>(first + 1)}, material});
}

// Expects picture.rgb with the bottom row first, three bytes per pixel. The palette is gathered
// first because the header states its size, then header, palette and rows are written, and the
// file header goes in front last, when the sizes are known.
std::vector<uint8_t> WriteBmp(const BmpPicture& picture, const BmpFormat& format) {
  const int w = picture.width, h = picture.height, bits = format.bitCount;
  const bool core = format.headerSize == 12;
  std::vector<uint32_t> palette;  // 0xRRGGBB
  std::vector<uint8_t> indices;
  if (bits <= 8) {
    for (int i = 0; i < w * h; ++i) {
      const uint8_t* c = &picture.rgb[3 * i];
      const uint32_t colour = uint32_t{c[0]} << 16 | c[1] << 8 | c[2];
      auto found = std::find(palette.begin(), palette.end(), colour);
      if (found == palette.end()) found = palette.insert(palette.end(), colour);
      // Indices follow the order in which colours first appear. The picture may not have more
      // colours than the bit count can number.
      indices.push_back(static_cast<uint8_t>(found - palette.begin()));
    }
    if (format.paletteSize) palette.resize(format.paletteSize, 0);
    if (core) palette.resize(size_t{1} << bits, 0);  // a core header has no colour count
  }
  const bool bitFields = format.compression == BmpFormat::BitFields;

  Out dib;
  if (core) {
    dib.U32(12), dib.U16(w), dib.U16(h), dib.U16(1), dib.U16(bits);
  } else {
    // A negative height marks rows stored from the top down.
    dib.U32(format.headerSize), dib.U32(w), dib.U32(format.topDown ? -h : h);
    dib.U16(1), dib.U16(bits), dib.U32(format.compression), dib.U32(0);
    dib.U32(2835), dib.U32(2835), dib.U32(static_cast<uint32_t>(palette.size())), dib.U32(0);
    if (format.headerSize > 40) dib.PadTo(format.headerSize);
    if (bitFields)
      for (uint32_t m : format.masks) dib.U32(m);
  }
  for (uint32_t colour : palette) {
    // Entries are stored blue, green, red, with a fourth byte except after a core header.
    dib.U8(colour), dib.U8(colour >> 8), dib.U8(colour >> 16);
    if (!core) dib.U8(0);
  }
  const size_t pixelsAt = dib.bytes.size();

  const uint32_t defaultMasks[3] = {bits == 16 ? 0x7C00u : 0xFF0000u, bits == 16 ? 0x03E0u : 0xFF00u,
                                    bits == 16 ? 0x001Fu : 0xFFu};
  const uint32_t* masks = bitFields ? format.masks : defaultMasks;
  for (int r = 0; r < h; ++r) {
    // Top-down files start with the picture's last row: with three rows, r = 0 takes y = 2.
    const int y = format.topDown ? h - 1 - r : r;
    if (format.compression == BmpFormat::Rle8 || format.compression == BmpFormat::Rle4) {
      std::vector<uint8_t> row(indices.begin() + y * w, indices.begin() + (y + 1) * w);
      EncodeRunLengthRow(dib, row, format.compression == BmpFormat::Rle8);
      continue;
    }
    Out row;
    uint32_t acc = 0;
    int accBits = 0;
    for (int x = 0; x < w; ++x) {
      const int i = y * w + x;
      if (bits <= 8) {
        // The leftmost pixel ends up in the highest bits: at 4 bits, indices 3 and 5 give 0x35.
        acc = acc << bits | indices[i];
        accBits += bits;
        if (accBits == 8) row.U8(acc), acc = 0, accBits = 0;
      } else if (bits == 24) {
        row.U8(picture.rgb[3 * i + 2]), row.U8(picture.rgb[3 * i + 1]), row.U8(picture.rgb[3 * i]);
      } else if (bits == 16) {
        row.U16(Pack(&picture.rgb[3 * i], masks));
      } else {
        row.U32(Pack(&picture.rgb[3 * i], masks));
      }
    }
    // Moves the pixels of an unfinished byte to its high end; at 4 bits a fifth pixel is shifted
    // up by 4.
    if (accBits) row.U8(acc << (8 - accBits));
    // Rows are padded to a multiple of four bytes: five pixels at 24 bits take 15, stored as 16.
    row.PadTo((row.bytes.size() + 3) / 4 * 4);
    dib.bytes.insert(dib.bytes.end(), row.bytes.begin(), row.bytes.end());
  }
  if (format.compression == BmpFormat::Rle8 || format.compression == BmpFormat::Rle4) {
    dib.bytes.resize(dib.bytes.size() - 2);  // the last end-of-line becomes end-of-bitmap
    dib.U8(0), dib.U8(1);
  }

  if (!format.fileHeader) return dib.bytes;
  Out file;
  file.U8('B'), file.U8('M'), file.U32(static_cast<uint32_t>(14 + dib.bytes.size()));
  // Pixel offset from the start of the file, so the 14 bytes of this header count too.
  file.U32(0), file.U32(static_cast<uint32_t>(14 + pixelsAt));
  file.bytes.insert(file.bytes.end(), dib.bytes.begin(), dib.bytes.end());
  return file.bytes;
}

// Six colours need at least 4 bits per pixel among the usual palette depths. The width of 5 leaves
// rows that need padding at 4, 8, 16 and 24 bits.
BmpPicture SixColourPicture() {
  const uint8_t colours[6][3] = {{255, 0, 0}, {0, 255, 0},   {0, 0, 255},
                                 {255, 255, 0}, {0, 255, 255}, {255, 255, 255}};
  // Bottom row first; runs and stretches of distinct colours for the encoders.
  const int layout[3][5] = {{0, 0, 0, 1, 2}, {3, 4, 5, 0, 1}, {2, 2, 5, 5, 5}};
  BmpPicture picture{5, 3, {}};
  for (const auto& row : layout)
    for (int c : row) picture.rgb.insert(picture.rgb.end(), colours[c], colours[c] + 3);
  return picture;
}


