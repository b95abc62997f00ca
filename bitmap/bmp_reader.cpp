/*
 * Turns the bytes of a BMP or bare DIB into tightly packed RGB rows, bottom row first. ReadHeaders
 * checks the headers and fills a Layout, and one of two decoders then works from it: DecodeRows
 * for uncompressed pixels, DecodeRunLength for RLE8 and RLE4. Both rely on the size, depth and
 * palette limits already checked there, so the headers must be read first. Each step hands back an
 * Outcome, which Finish splits into the error code and the optional reason text. The caller's
 * image receives its size and pixels only after decoding has succeeded.
 */
#include "bitmap/bmp_reader.h"

#include <new>
#include <string>

#include "platform/whole_file.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
// A texture file larger than this is not a texture.
constexpr uintmax_t kMaxFileSize = uintmax_t{512} << 20;

// A view of the input that owns nothing. U16 and U32 read little-endian without a bounds check, so
// callers establish the range with Has first.
struct Bytes {
  const uint8_t* data;
  size_t size;

  // Subtracting instead of adding at + count keeps a huge count from wrapping round. With size 12,
  // at 10 and count 4, the test is 4 <= 2, which fails.
  bool Has(uint64_t at, uint64_t count) const { return at <= size && count <= size - at; }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(data[at] | data[at + 1] << 8); }
  uint32_t U32(size_t at) const {
    return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
           static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
  }
};

// What the headers say, checked against the file.
struct Layout {
  int32_t width = 0;
  int32_t height = 0;
  bool topDown = false;
  int bitCount = 0;
  uint32_t compression = kRgb;
  uint32_t masks[3] = {};
  // Points into the input bytes, so it is valid only as long as they are. It stays null above 8
  // bits per pixel.
  const uint8_t* palette = nullptr;
  uint32_t paletteEntries = 0;
  uint32_t paletteEntrySize = 4;
  size_t pixelsAt = 0;
};

// A default Outcome means success, which is why the steps end with return {}.
struct Outcome {
  BitmapError error = BitmapError::None;
  std::string why;
};

Outcome Refuse(BitmapError error, std::string why) { return {error, std::move(why)}; }
Outcome Conversion(std::string why) { return {BitmapError::Conversion, std::move(why)}; }

// Shifts out the low zeros, then tests for a solid block of ones: 0x7C00 becomes 0x1F, and 0x1F &
// 0x20 is 0. A mask of 5 leaves 5 & 6 = 4 and fails. Zero counts as contiguous and has to return
// early, or the shift loop would never end.
bool IsContiguous(uint32_t mask) {
  if (mask == 0) return true;
  while ((mask & 1) == 0) mask >>= 1;
  return (mask & (mask + 1)) == 0;
}

// Scales the field `mask` of `value` to 0..255.
uint8_t Channel(uint32_t value, uint32_t mask) {
  // An absent channel reads as 0; without this return the search for the lowest set bit would find
  // none.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const uint64_t top = mask >> shift;
  const uint64_t field = (value & mask) >> shift;
  // Adding half of top rounds to nearest: 16 in a 5-bit field gives (4080 + 15) / 31 = 132. The
  // 64-bit type leaves room for a wide mask's field times 255.
  return static_cast<uint8_t>((field * 255 + top / 2) / top);
}

// Walks the headers in file order, checking that each part is present before reading it. On
// success the layout holds a positive size, a supported depth and, up to 8 bits, a palette that
// lies wholly inside the file.
Outcome ReadHeaders(const Bytes& file, Layout* layout) {
  size_t dib = 0;
  bool hasFileHeader = file.size >= 2 && file.data[0] == 'B' && file.data[1] == 'M';
  if (hasFileHeader) {
    if (!file.Has(0, kFileHeaderSize)) return Refuse(BitmapError::UnknownFormat, "file header cut short");
    dib = kFileHeaderSize;
  }
  if (!file.Has(dib, 4)) return Refuse(BitmapError::UnknownFormat, "no bitmap header");
  const uint32_t headerSize = file.U32(dib);
  if (headerSize != kCoreHeaderSize && headerSize != kInfoHeaderSize)
    return Refuse(BitmapError::UnknownFormat,
                  "unsupported bitmap header size " + std::to_string(headerSize));
  // The header size is recognised by now, so a short header is a conversion error rather than an
  // unknown format.
  if (!file.Has(dib, headerSize)) return Conversion("bitmap header cut short");

  int64_t height = 0;
  uint32_t colorsUsed = 0;
  if (headerSize == kCoreHeaderSize) {
    // Core header sizes are unsigned 16-bit values, so such a picture is never top-down.
    layout->width = file.U16(dib + 4);
    height = file.U16(dib + 6);
    layout->bitCount = file.U16(dib + 10);
    layout->paletteEntrySize = 3;
    if (layout->bitCount > 8 && layout->bitCount != 24)
      return Conversion("unsupported bit depth " + std::to_string(layout->bitCount) +
                        " for a core header");
  } else {
    layout->width = static_cast<int32_t>(file.U32(dib + 4));
    // Held in 64 bits so that negating the lowest 32-bit value below cannot overflow.
    height = static_cast<int32_t>(file.U32(dib + 8));
    layout->bitCount = file.U16(dib + 14);
    layout->compression = file.U32(dib + 16);
    colorsUsed = file.U32(dib + 32);
  }
  layout->topDown = height < 0;
  if (height < 0) height = -height;

  const int bits = layout->bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return Conversion("unsupported bit depth " + std::to_string(bits));
  if (layout->width <= 0 || height <= 0)
    return Conversion("picture size " + std::to_string(layout->width) + " x " +
                      std::to_string(height));
  // Both limits matter: 16384 x 1024 is exactly the permitted pixel count, while 16384 x 16384
  // passes the side limit but not the total.
  if (layout->width > kMaxBitmapSide || height > kMaxBitmapSide ||
      int64_t{layout->width} * height > kMaxBitmapPixels)
    return Conversion("picture of " + std::to_string(layout->width) + " x " +
                      std::to_string(height) + " is too large");
  layout->height = static_cast<int32_t>(height);

  const uint32_t c = layout->compression;
  const bool fits = c == kRgb || (c == kRle8 && bits == 8) || (c == kRle4 && bits == 4) ||
                    (c == kBitFields && (bits == 16 || bits == 32));
  if (!fits)
    return Conversion("compression " + std::to_string(c) + " with " + std::to_string(bits) +
                      " bits per pixel");
  if (layout->topDown && (c == kRle8 || c == kRle4))
    return Conversion("top-down run-length picture");

  uint64_t at = dib + headerSize;
  // The three masks follow the header and come before any palette, so the position must move past
  // them first.
  if (c == kBitFields) {
    if (!file.Has(at, 12)) return Conversion("bit-field masks cut short");
    for (int i = 0; i < 3; ++i) layout->masks[i] = file.U32(static_cast<size_t>(at) + 4 * i);
    at += 12;
    for (uint32_t mask : layout->masks)
      if (!IsContiguous(mask)) return Conversion("bit-field mask is not contiguous");
  } else if (bits == 16) {
    layout->masks[0] = 0x7C00, layout->masks[1] = 0x03E0, layout->masks[2] = 0x001F;
  } else if (bits == 32) {
    layout->masks[0] = 0xFF0000, layout->masks[1] = 0xFF00, layout->masks[2] = 0xFF;
  }

  // Palette: required below 16 bits; an optional colour table above is skipped.
  uint64_t entries = colorsUsed;
  if (bits <= 8) {
    const uint32_t full = 1u << bits;
    // A count of zero means a full palette, for example 16 entries at 4 bits.
    if (entries == 0) entries = full;
    if (entries > full)
      return Conversion("palette of " + std::to_string(entries) + " colours for " +
                        std::to_string(bits) + " bits per pixel");
  }
  const uint64_t paletteBytes = entries * layout->paletteEntrySize;
  if (!file.Has(at, paletteBytes)) return Conversion("palette cut short");
  if (bits <= 8) {
    layout->palette = file.data + at;
    layout->paletteEntries = static_cast<uint32_t>(entries);
  }
  at += paletteBytes;

  if (hasFileHeader) {
    // A nonzero offset replaces the position computed from the headers and palette; zero keeps it.
    // A bare DIB has no such field.
    const uint32_t offset = file.U32(10);
    if (offset != 0) {
      if (offset < dib + headerSize || offset > file.size)
        return Conversion("pixel data offset " + std::to_string(offset) + " outside the file");
      at = offset;
    }
  }
  if (at > file.size) return Conversion("no pixel data");
  layout->pixelsAt = static_cast<size_t>(at);
  return {};
}

// Palette colour of `index` into out (R, G, B).
bool PaletteColour(const Layout& layout, uint32_t index, uint8_t* out) {
  // A palette may hold fewer colours than the depth can address, so a pixel's index can lie past
  // its end.
  if (index >= layout.paletteEntries) return false;
  const uint8_t* entry = layout.palette + size_t{index} * layout.paletteEntrySize;
  // Entries are stored blue, green, red; a fourth byte, when the entry has one, is ignored.
  out[0] = entry[2], out[1] = entry[1], out[2] = entry[0];
  return true;
}

Outcome PaletteRefusal(const Layout& layout, uint32_t index) {
  return Conversion("palette index " + std::to_string(index) + " past the palette of " +
                    std::to_string(layout.paletteEntries) + " colours");
}

Outcome DecodeRows(const Bytes& file, const Layout& layout, uint8_t* pixels) {
  const int bits = layout.bitCount;
  const size_t width = static_cast<size_t>(layout.width);
  const size_t height = static_cast<size_t>(layout.height);
  // Rows are padded to 4 bytes: 3 pixels of 24 bits use 9 bytes but are 12 apart.
  const uint64_t stride = (uint64_t{width} * bits + 31) / 32 * 4;
  const uint64_t lastRow = (uint64_t{width} * bits + 7) / 8;
  // The final row may lack its padding. A 3 x 2 picture at 24 bits needs 12 + 9 = 21 bytes. This
  // one test covers the reads in the loops below.
  if (!file.Has(layout.pixelsAt, stride * (height - 1) + lastRow))
    return Conversion("truncated pixel data");

  for (size_t r = 0; r < height; ++r) {
    const uint8_t* row = file.data + layout.pixelsAt + r * stride;
    // The output is bottom row first, so a top-down file is written from the last output row
    // backwards.
    uint8_t* out = pixels + (layout.topDown ? height - 1 - r : r) * width * 3;
    for (size_t x = 0; x < width; ++x, out += 3) {
      if (bits <= 8) {
        uint32_t index;
        // The leftmost pixel sits in the highest bit: x = 10 reads byte 1, shifted right by 5.
        if (bits == 1) index = (row[x >> 3] >> (7 - (x & 7))) & 1;
        else if (bits == 4) index = (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
        else index = row[x];
        if (!PaletteColour(layout, index, out)) return PaletteRefusal(layout, index);
      } else if (bits == 24) {
        out[0] = row[3 * x + 2], out[1] = row[3 * x + 1], out[2] = row[3 * x];
      } else {
        const uint32_t value = bits == 16 ? Bytes{row, 2 * width}.U16(2 * x)
                                          : Bytes{row, 4 * width}.U32(4 * x);
        for (int i = 0; i < 3; ++i) out[i] = Channel(value, layout.masks[i]);
      }
    }
  }
  return {};
}

// Run-length pictures decode to palette indices first; pixels a run skips
// keep index 0. A run may reach into the row's padding to 4 bytes (ImageMagick
// fills it with runs of its own), where it is clipped; past the padded row,
// or above the top row, it is refused.
Outcome DecodeRunLength(const Bytes& file, const Layout& layout, uint8_t* pixels) {
  const bool rle8 = layout.compression == kRle8;
  const uint64_t width = static_cast<uint64_t>(layout.width);
  const uint64_t height = static_cast<uint64_t>(layout.height);
  // Row width in pixels after padding to 32 bits: a width of 5 becomes 8 in both RLE4 and RLE8.
  const uint64_t paddedWidth = (width * layout.bitCount + 31) / 32 * 32 / layout.bitCount;
  std::unique_ptr<uint8_t[]> indices(new (std::nothrow) uint8_t[width * height]());
  if (!indices) return Refuse(BitmapError::OutOfMemory, "out of memory");

  uint64_t at = layout.pixelsAt, x = 0, y = 0;
  auto place = [&](uint64_t i, uint8_t index) {
    // Clips the pixels that fall in the padding, while x still advances over them.
    if (x + i < width) indices[y * width + x + i] = index;
  };
  for (;;) {
    if (!file.Has(at, 2)) return Conversion("run-length data cut short");
    const uint8_t count = file.data[at], value = file.data[at + 1];
    at += 2;
    if (count > 0) {
      if (y >= height || x + count > paddedWidth) return Conversion("run past the picture");
      // An RLE4 run alternates two indices, high half first: count 3 with value 0x12 gives 1, 2,
      // 1.
      for (uint64_t i = 0; i < count; ++i)
        place(i, rle8 ? value : (i & 1) ? value & 0xF : value >> 4);
      x += count;
    } else if (value == 0) {
      // y may reach height here, since an end marker can still follow; a run that arrives there is
      // refused.
      x = 0, ++y;
    } else if (value == 1) {
      // This marker is the only successful way out of the loop; data that stops without it is
      // refused.
      break;
    } else if (value == 2) {
      // A jump moves right and up by two unsigned bytes, so the position never goes back.
      if (!file.Has(at, 2)) return Conversion("run-length data cut short");
      x += file.data[at], y += file.data[at + 1];
      at += 2;
      if (x > paddedWidth || y > height) return Conversion("run past the picture");
    } else {
      // Literal pixels, padded to an even byte count: 5 pixels in RLE4 take 3 bytes, and the
      // position moves on by 4. The pad byte must be present too.
      const uint64_t bytes = rle8 ? value : (value + 1u) / 2;
      if (!file.Has(at, (bytes + 1) & ~uint64_t{1})) return Conversion("run-length data cut short");
      if (y >= height || x + value > paddedWidth) return Conversion("run past the picture");
      const uint8_t* run = file.data + at;
      for (uint64_t i = 0; i < value; ++i)
        place(i, rle8 ? run[i] : (i & 1) ? run[i / 2] & 0xF : run[i / 2] >> 4);
      x += value;
      at += (bytes + 1) & ~uint64_t{1};
    }
  }
  // Colours are looked up once all runs are placed, so skipped pixels pass through the palette as
  // well.
  for (uint64_t i = 0; i < width * height; ++i)
    if (!PaletteColour(layout, indices[i], pixels + 3 * i)) return PaletteRefusal(layout, indices[i]);
  return {};
}

BitmapError Finish(const Outcome& outcome, std::string* why) {
  if (why) *why = outcome.why;
  return outcome.error;
}

}  // namespace

// Null data is treated as zero bytes and refused as an unknown format. The image is emptied first,
// so a failure leaves no earlier picture in it.
BitmapError DecodeBitmap(const uint8_t* data, size_t size, RgbImage* image, std::string* why) {
  *image = RgbImage{};
  const Bytes file{data, data ? size : 0};
  Layout layout;
  Outcome outcome = ReadHeaders(file, &layout);
  if (outcome.error != BitmapError::None) return Finish(outcome, why);

  const size_t count = size_t{3} * static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height);
  // Left uninitialised, because a decoder that succeeds has written every pixel.
  std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[count]);
  if (!pixels) return Finish(Refuse(BitmapError::OutOfMemory, "out of memory"), why);

  const bool runLength = layout.compression == kRle8 || layout.compression == kRle4;
  outcome = runLength ? DecodeRunLength(file, layout, pixels.get())
                      : DecodeRows(file, layout, pixels.get());
  if (outcome.error != BitmapError::None) return Finish(outcome, why);

  image->width = layout.width;
  image->height = layout.height;
  image->pixels = std::move(pixels);
  return Finish({}, why);
}

// Turns each file-reading failure into a BitmapError and a reason; a file that was read goes on to
// DecodeBitmap, which sets both itself.
BitmapError ReadBitmapFile(const char* path, RgbImage* image, std::string* why) {
  *image = RgbImage{};
  if (why) why->clear();
  if (!path) return Finish(Refuse(BitmapError::Missing, "no file name"), why);
  WholeFile file;
  switch (ReadWholeFile(path, kMaxFileSize, &file)) {
    case WholeFileResult::Read: break;
    case WholeFileResult::Missing: return Finish(Refuse(BitmapError::Missing, "missing"), why);
    case WholeFileResult::NotAFile:
      return Finish(Refuse(BitmapError::OpenFailed, "not a readable file"), why);
    case WholeFileResult::TooLarge: return Finish(Conversion("file too large"), why);
    case WholeFileResult::OutOfMemory:
      return Finish(Refuse(BitmapError::OutOfMemory, "out of memory"), why);
  }
  return DecodeBitmap(file.bytes.get(), file.size, image, why);
}

std::string BitmapErrorMessage(BitmapError error, const char* path) {
  switch (error) {
    case BitmapError::UnknownFormat: return "Unknown DIB file format.";
    case BitmapError::Conversion: return "Image file conversion error.";
    case BitmapError::OutOfMemory: return "Out of memory.";
    // The only message that includes the path; a null path adds nothing to the text.
    case BitmapError::OpenFailed: {
      std::string text = "Failed to open DIB file ";
      text += path ? path : "";
      return text + ".\n";
    }
    case BitmapError::None:
    case BitmapError::Missing: break;
  }
  return {};
}
