/*
 * Checks the bitmap decoder on files built in memory, then the loader that reads them from disk
 * and reports failures in message boxes. WriteBmp turns a small picture into bytes laid out as
 * Format asks, Decode runs the decoder, and Pixels copies the result out for comparison. Damaged
 * inputs are good files that were patched or cut, or short hand-written run-length streams.
 * Refusals gives the same table to two tests: one compares the decoder's error and reason, the
 * other the text the user sees.
 */
#include "bitmap/bmp_reader.h"
#include "game/assets/textures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/asset_fixtures.h"
#include "tests/support/fifo_guard.h"

namespace {

// Copies 3 * width * height bytes, so it relies on rows being packed without padding: 5 x 3 gives
// 45 bytes. Call it after a successful decode, since a refused image has null pixels.
std::vector<uint8_t> Pixels(const RgbImage& image) {
  return {image.pixels.get(), image.pixels.get() + 3 * image.width * image.height};
}

// An empty vector arrives as size 0, possibly with a null pointer, which is how the "empty file"
// case reaches the decoder.
BitmapError Decode(const std::vector<uint8_t>& bytes, RgbImage* image, std::string* why = nullptr) {
  return DecodeBitmap(bytes.data(), bytes.size(), image, why);
}

struct Stored {
  const char* name;
  BmpFormat format;
};

// Fields not set here, such as paletteSize and masks, keep the BmpFormat defaults; callers that
// need others change the returned copy.
BmpFormat Format(int headerSize, bool fileHeader, int bits,
                 BmpFormat::Compression compression = BmpFormat::Rgb, bool topDown = false) {
  BmpFormat format;
  format.headerSize = headerSize;
  format.fileHeader = fileHeader;
  format.bitCount = bits;
  format.compression = compression;
  format.topDown = topDown;
  return format;
}

// The forms differ in header, depth, row order and compression, yet must all give the same 45
// bytes. The 5-pixel width matters: a 24-bit row takes 15 bytes and is stored in 16, so a decoder
// that forgot the padding would drift from the second row on. The comparison is exact, so the
// picture's colours must also survive the trip through 5 bits per channel.
TEST(BmpReader, EveryStoredFormDecodesToTheSamePixelsBottomRowFirst) {
  BmpFormat bitFields32 = Format(40, true, 32, BmpFormat::BitFields);
  // These masks put the colours one byte higher than the usual 32-bit layout of 0x00FF0000,
  // 0x0000FF00 and 0x000000FF, so a decoder that ignored them would read the wrong bytes.
  bitFields32.masks[0] = 0xFF000000, bitFields32.masks[1] = 0x00FF0000, bitFields32.masks[2] = 0x0000FF00;
  BmpFormat widePalette = Format(40, true, 8);
  // The picture needs six colours; a table of 256 pushes the pixel data 1024 bytes past the
  // header, which the decoder has to allow for.
  widePalette.paletteSize = 256;
  const Stored forms[] = {
      {"24 bits", Format(40, true, 24)},
      {"24 bits, bare DIB", Format(40, false, 24)},
      {"24 bits, top-down", Format(40, true, 24, BmpFormat::Rgb, true)},
      {"24 bits, core header", Format(12, true, 24)},
      {"8 bits", Format(40, true, 8)},
      {"8 bits, full palette", widePalette},
      {"8 bits, core header, bare", Format(12, false, 8)},
      {"4 bits", Format(40, true, 4)},
      {"4 bits, top-down", Format(40, true, 4, BmpFormat::Rgb, true)},
      {"4 bits, core header", Format(12, true, 4)},
      {"RLE8", Format(40, true, 8, BmpFormat::Rle8)},
      {"RLE8, bare DIB", Format(40, false, 8, BmpFormat::Rle8)},
      {"RLE4", Format(40, true, 4, BmpFormat::Rle4)},
      {"16 bits, 5-5-5", Format(40, true, 16)},
      {"16 bits, 5-6-5 bit fields", Format(40, true, 16, BmpFormat::BitFields)},
      {"16 bits, top-down", Format(40, true, 16, BmpFormat::Rgb, true)},
      {"32 bits", Format(40, true, 32)},
      {"32 bits, bit fields", bitFields32},
      {"32 bits, bit fields, bare", [&] { BmpFormat f = bitFields32; f.fileHeader = false; return f; }()},
  };
  const BmpPicture picture = SixColourPicture();
  for (const Stored& form : forms) {
    RgbImage image;
    std::string why;
    // Stops at the first failing form, because Pixels below must not run on an image that was not
    // decoded.
    ASSERT_EQ(Decode(WriteBmp(picture, form.format), &image, &why), BitmapError::None)
        << form.name << ": " << why;
    EXPECT_EQ(image.width, 5) << form.name;
    EXPECT_EQ(image.height, 3) << form.name;
    EXPECT_EQ(Pixels(image), picture.rgb) << form.name;
  }
}

TEST(BmpReader, OneBitPicturesUseTheirPalette) {
  // Nine one-bit pixels need a second byte of which one bit is used, so the row does not end on a
  // byte boundary.
  BmpPicture picture{9, 2, {}};
  for (int i = 0; i < 18; ++i) {
    const uint8_t grey = (i % 3 == 0) ? 200 : 10;
    // The three channels differ, (200, 100, 7) or (10, 5, 7), so swapped channels would show. Core
    // headers store 3-byte palette entries and 40-byte headers 4-byte ones, hence the loop over
    // both.
    picture.rgb.insert(picture.rgb.end(), {grey, static_cast<uint8_t>(grey / 2), 7});
  }
  for (int header : {12, 40}) {
    RgbImage image;
    ASSERT_EQ(Decode(WriteBmp(picture, Format(header, true, 1)), &image), BitmapError::None);
    EXPECT_EQ(Pixels(image), picture.rgb) << header;
  }
}

TEST(BmpReader, RunLengthSkipsLeaveTheFirstPaletteColour) {
  // 4 x 2, RLE8: a delta jumps over the rest of the bottom row and the first
  // two pixels of the top one.
  BmpPicture palette{2, 1, {10, 20, 30, 40, 50, 60}};
  // Borrows the header and palette from a 2 x 1 picture; its own run-length data is cut off and
  // replaced by hand-written codes.
  std::vector<uint8_t> bytes = WriteBmp(palette, Format(40, false, 8, BmpFormat::Rle8));
  bytes.resize(40 + 8);  // header and the two palette entries; fix the size
  // Width and height sit at offsets 4 and 8 of a bare DIB. Setting the low byte is enough because
  // the old values, 2 and 1, left the higher bytes zero.
  bytes[4] = 4, bytes[8] = 2;
  // Pairs in order: one pixel of colour 1 at (0, 0); escape 0, 2 moves right 1 and up 1, from (1,
  // 0) to (2, 1); two pixels of colour 1; escape 0, 1 ends the bitmap.
  bytes.insert(bytes.end(), {1, 1, 0, 2, 1, 1, 2, 1, 0, 1});
  RgbImage image;
  std::string why;
  ASSERT_EQ(Decode(bytes, &image, &why), BitmapError::None) << why;
  // Bottom row first: one pixel of colour 1 and three skipped, then two skipped and two of colour
  // 1. Skipped pixels take palette entry 0, which is (10, 20, 30) here and not black, so a merely
  // zeroed buffer would fail.
  const std::vector<uint8_t> expected = {40, 50, 60, 10, 20, 30, 10, 20, 30, 10, 20, 30,
                                         10, 20, 30, 10, 20, 30, 40, 50, 60, 40, 50, 60};
  EXPECT_EQ(Pixels(image), expected);
}

// Overwrites four bytes in little-endian order, so 300 becomes 2C 01 00 00. It works on its own
// copy and leaves the caller's bytes alone; `at + 4` must not exceed the size, as nothing checks
// it.
std::vector<uint8_t> WithU32(std::vector<uint8_t> bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

// A bare RLE8 DIB of the given size, palette black (0), red (1), blue (2),
// holding `runs`.
std::vector<uint8_t> Rle8Dib(uint32_t width, uint32_t height, const std::vector<uint8_t>& runs) {
  const BmpPicture colours{3, 1, {0, 0, 0, 255, 0, 0, 0, 0, 255}};
  std::vector<uint8_t> bytes = WriteBmp(colours, Format(40, false, 8, BmpFormat::Rle8));
  // Keeps the 40-byte header and three 4-byte palette entries, 52 bytes, and drops the runs
  // WriteBmp made so that `runs` follows directly.
  bytes.resize(40 + 3 * 4);
  bytes = WithU32(WithU32(bytes, 4, width), 8, height);
  bytes.insert(bytes.end(), runs.begin(), runs.end());
  return bytes;
}

// ImageMagick's RLE8 writer covers each row's padding to 4 bytes with a run
// of its own, or carries the row's last run on into it; these are its bytes.
TEST(BmpReader, RunLengthRunsIntoTheRowPaddingAreClippedToTheRow) {
  // No width is a multiple of 4, so `pad` is 1 to 3. A pad of 0 would turn the pair `pad, 0` into
  // the escape 0, 0, an extra end of row.
  for (int width : {29, 30, 31, 33}) {
    const uint8_t w = static_cast<uint8_t>(width);
    // Width 29 gives padded 32 and pad 3; width 33 gives 36 and 3.
    const uint8_t padded = static_cast<uint8_t>((width + 3) / 4 * 4), pad = static_cast<uint8_t>(padded - w);
    const std::vector<uint8_t> runs = {
        w, 1, pad, 0, 0, 0,                                                   // red, a run over the padding
        static_cast<uint8_t>(w - 2), 2, static_cast<uint8_t>(pad + 2), 0, 0, 0,  // blue, black on into it
        padded, 0, 0, 0,                                                      // black, padding and all
        0, 1};
    RgbImage image;
    std::string why;
    ASSERT_EQ(Decode(Rle8Dib(w, 3, runs), &image, &why), BitmapError::None) << width << ": " << why;
    std::vector<uint8_t> expected;
    for (int x = 0; x < width; ++x) expected.insert(expected.end(), {255, 0, 0});
    for (int x = 0; x < width; ++x)
      expected.insert(expected.end(), {0, 0, static_cast<uint8_t>(x < width - 2 ? 255 : 0)});
    // The third row is all colour 0, black, so zero bytes stand for it.
    expected.resize(expected.size() + 3 * width, 0);
    EXPECT_EQ(Pixels(image), expected) << width;
  }
}

struct Refusal {
  const char* name;
  std::vector<uint8_t> bytes;
  BitmapError error;
  std::string reason;
};

// Builds the damaged files with the error and exact reason for each. UnknownFormat covers input
// with no header or an unsupported header size; later failures are Conversion. In files with a
// file header, info header fields lie 14 bytes further on: width at 18, height at 22, depth at 28,
// compression at 30, palette count at 46.
std::vector<Refusal> Refusals() {
  const BmpPicture picture = SixColourPicture();
  const std::vector<uint8_t> plain = WriteBmp(picture, Format(40, true, 24));
  const std::vector<uint8_t> palette8 = WriteBmp(picture, Format(40, true, 8));
  BmpFormat shortPalette = Format(40, true, 8);
  // Indices 0 to 3 stay valid, so the first bad one is 4, the number in the expected reason.
  shortPalette.paletteSize = 4;  // colours 4 and 5 are used but not there
  std::vector<uint8_t> truncated = plain;
  // Twenty bytes are more than one stored row of 16, so real pixels are lost and not just trailing
  // padding.
  truncated.resize(plain.size() - 20);
  std::vector<uint8_t> runTooLong = WriteBmp(picture, Format(40, false, 8, BmpFormat::Rle8));
  const size_t runs = 40 + 6 * 4;
  // A row of 5 is padded to 8, and runs up to there are clipped; 9 goes past the padding as well.
  runTooLong[runs] = 9;  // first run of 3 becomes 9 in a row of 5
  std::vector<uint8_t> runCut = WriteBmp(picture, Format(40, false, 8, BmpFormat::Rle8));
  runCut.resize(runCut.size() - 2);  // no end of bitmap
  // Sizes are tested on both sides of the limit: 16384 x 16384 is too large in itself, while 4096
  // x 4096 passes that check and fails for lack of data. The most negative height has no positive
  // int counterpart, so its size must be worked out in a wider or unsigned type. For "bit depth 7"
  // the four-byte write also covers the low half of the compression field, which is already 0. The
  // run 29 + 4 = 33 is one past the padded 32.
  const Refusal cases[] = {
      {"empty file", {}, BitmapError::UnknownFormat, "no bitmap header"},
      {"file header only", std::vector<uint8_t>(plain.begin(), plain.begin() + 14),
       BitmapError::UnknownFormat, "no bitmap header"},
      {"64-byte header", WriteBmp(picture, Format(64, true, 24)), BitmapError::UnknownFormat,
       "unsupported bitmap header size 64"},
      {"108-byte header", WriteBmp(picture, Format(108, true, 24)), BitmapError::UnknownFormat,
       "unsupported bitmap header size 108"},
      {"124-byte header", WriteBmp(picture, Format(124, true, 24)), BitmapError::UnknownFormat,
       "unsupported bitmap header size 124"},
      {"header cut short", std::vector<uint8_t>(plain.begin(), plain.begin() + 30),
       BitmapError::Conversion, "bitmap header cut short"},
      {"zero width", WithU32(plain, 18, 0), BitmapError::Conversion, "picture size 0 x 3"},
      {"negative width", WithU32(plain, 18, static_cast<uint32_t>(-5)), BitmapError::Conversion,
       "picture size -5 x 3"},
      {"zero height", WithU32(plain, 22, 0), BitmapError::Conversion, "picture size 5 x 0"},
      {"most negative height", WithU32(plain, 22, 0x80000000u), BitmapError::Conversion,
       "picture of 5 x 2147483648 is too large"},
      {"width of 2^30", WithU32(plain, 18, 1u << 30), BitmapError::Conversion,
       "picture of 1073741824 x 3 is too large"},
      {"16384 x 16384", WithU32(WithU32(plain, 18, 16384), 22, 16384), BitmapError::Conversion,
       "picture of 16384 x 16384 is too large"},
      {"pixel data cut short", truncated, BitmapError::Conversion, "truncated pixel data"},
      {"4096 x 4096 in a small file", WithU32(WithU32(plain, 18, 4096), 22, 4096),
       BitmapError::Conversion, "truncated pixel data"},
      {"palette index past the palette", WriteBmp(picture, shortPalette), BitmapError::Conversion,
       "palette index 4 past the palette of 4 colours"},
      {"palette larger than the depth allows", WithU32(palette8, 46, 300), BitmapError::Conversion,
       "palette of 300 colours for 8 bits per pixel"},
      {"palette cut short", std::vector<uint8_t>(palette8.begin(), palette8.begin() + 60),
       BitmapError::Conversion, "palette cut short"},
      {"pixel offset past the end", WithU32(plain, 10, 100000), BitmapError::Conversion,
       "pixel data offset 100000 outside the file"},
      {"bit depth 7", WithU32(plain, 28, 7), BitmapError::Conversion, "unsupported bit depth 7"},
      {"compression 4", WithU32(plain, 30, 4), BitmapError::Conversion,
       "compression 4 with 24 bits per pixel"},
      {"RLE8 run past the row", runTooLong, BitmapError::Conversion, "run past the picture"},
      {"RLE8 run one past the row's padding", Rle8Dib(29, 1, {29, 1, 4, 0, 0, 1}),
       BitmapError::Conversion, "run past the picture"},
      {"RLE8 run above the top row", Rle8Dib(29, 1, {32, 1, 0, 0, 32, 1, 0, 1}),
       BitmapError::Conversion, "run past the picture"},
      {"RLE8 without its end", runCut, BitmapError::Conversion, "run-length data cut short"},
  };
  return {std::begin(cases), std::end(cases)};
}

TEST(BmpReader, RefusesDamagedFilesWithTheirReason) {
  for (const Refusal& c : Refusals()) {
    RgbImage image;
    std::string why;
    EXPECT_EQ(Decode(c.bytes, &image, &why), c.error) << c.name;
    EXPECT_EQ(why, c.reason) << c.name;
    // A refusal must not leave a partly filled picture behind.
    EXPECT_EQ(image.pixels, nullptr) << c.name;
  }
}

TEST(BmpReader, LoadBitmapImageShowsTheExactMessages) {
  TempFolder folder;
  MessageRecorder messages;
  for (const Refusal& c : Refusals()) {
    WriteFile("broken.bmp", c.bytes);
    // Cleared for each case, so the count of one below belongs to this load alone.
    messages.boxes.clear();
    EXPECT_EQ(LoadBitmapImage("broken.bmp"), nullptr) << c.name;
    ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
    EXPECT_EQ(messages.boxes[0].text, c.error == BitmapError::UnknownFormat
                                          ? "Unknown DIB file format."
                                          : "Image file conversion error.")
        << c.name;
    EXPECT_EQ(messages.boxes[0].caption, "Error");
    EXPECT_TRUE(messages.boxes[0].error());
  }

  messages.boxes.clear();
  // A missing file and a null name are refused silently; a path that exists but cannot be read,
  // like the folder and fifo below, gets a message.
  EXPECT_EQ(LoadBitmapImage("absent.bmp"), nullptr);
  EXPECT_EQ(LoadBitmapImage(nullptr), nullptr);
  EXPECT_TRUE(messages.boxes.empty());
  EXPECT_FALSE(std::filesystem::exists("absent.bmp"));

  std::filesystem::create_directory("folder.bmp");
  EXPECT_EQ(LoadBitmapImage("folder.bmp"), nullptr);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Failed to open DIB file folder.bmp.\n"});

  messages.boxes.clear();
  ASSERT_EQ(mkfifo("fifo.bmp", 0644), 0);  // opening it would wait for a writer
  std::unique_ptr<RgbImage> read;
  EXPECT_TRUE(ReturnsWithoutWaitingOn("fifo.bmp", [&] { read = LoadBitmapImage("fifo.bmp"); }));
  EXPECT_EQ(read, nullptr);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Failed to open DIB file fifo.bmp.\n"});

  WriteFile("good.bmp", WriteBmp(SixColourPicture(), Format(40, true, 4)));
  messages.boxes.clear();
  std::unique_ptr<RgbImage> image = LoadBitmapImage("good.bmp");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(Pixels(*image), SixColourPicture().rgb);
  EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
