/*
 * Tests the loading of icon bitmaps from BMP files built in memory, and the drawing used when
 * there is no icon data. MakeBmp assembles header and pixels through PutLe, the fixture writes the
 * bytes to icon.bmp in a temporary folder, and LoadIconBmp reads them back. A refused file shows
 * as an image of width 0.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/app_icon.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Appends the low bytes of value, lowest first: 54 in 4 bytes becomes 36 00 00 00 in hex.
void PutLe(Bytes& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A bottom-up 24-bit BMP of one colour, with the top-left pixel red.
Bytes MakeBmp(int32_t width, int32_t height, uint32_t bitsPerPixel = 24, uint32_t compression = 0) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 3 needs 9 bytes and takes 12.
  const int rowBytes = (width * 3 + 3) & ~3;
  const int rows = height < 0 ? -height : height;
  Bytes out = {'B', 'M'};
  PutLe(out, static_cast<uint32_t>(54 + rowBytes * rows), 4);
  PutLe(out, 0, 4);
  // The pixels start after the 14-byte file header and the 40-byte info header.
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<uint32_t>(width), 4);
  PutLe(out, static_cast<uint32_t>(height), 4);
  PutLe(out, 1, 2);
  // Depth and compression change only these header fields; the pixels that follow are 24-bit
  // whatever is asked for.
  PutLe(out, bitsPerPixel, 2);
  PutLe(out, compression, 4);
  for (int i = 0; i < 5; ++i) PutLe(out, 0, 4);
  for (int row = 0; row < rows; ++row) {
    for (int x = 0; x < width; ++x) {
      // Rows are stored bottom first, so the top row of the picture is the last one written.
      const bool topLeft = row == rows - 1 && x == 0;
      out.push_back(topLeft ? 0 : 200);   // blue
      out.push_back(topLeft ? 0 : 100);   // green
      out.push_back(topLeft ? 255 : 10);  // red
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

class AppIconTest : public ::testing::Test {
 protected:
  void Write(const Bytes& bytes) { WriteFile(path_, bytes); }
  TempFolder scratch_;
  fs::path path_ = fs::path(scratch_.path()) / "icon.bmp";
};

TEST_F(AppIconTest, ReadsAPlainBmpTopRowFirst) {
  Write(MakeBmp(16, 16));
  const IconImage icon = LoadIconBmp(path_.string().c_str());
  ASSERT_EQ(icon.width, 16);
  ASSERT_EQ(icon.height, 16);
  ASSERT_EQ(icon.rgba.size(), 16u * 16 * 4);
  // The file stores blue, green, red; the loader must return red, green, blue and an opaque alpha
  // that the file does not hold.
  EXPECT_EQ((std::vector<int>{icon.rgba[0], icon.rgba[1], icon.rgba[2], icon.rgba[3]}),
            (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ((std::vector<int>{icon.rgba[4], icon.rgba[5], icon.rgba[6]}),
            (std::vector<int>{10, 100, 200}));
}

TEST_F(AppIconTest, RefusesFilesItCannotTrust) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes truncated = MakeBmp(32, 32);
  // 30 bytes end the file right after the bit depth, before the compression field.
  truncated.resize(30);
  Bytes notBmp = MakeBmp(32, 32);
  notBmp[0] = 'X';
  const Case cases[] = {
      {"truncated header", truncated},
      {"no signature", notBmp},
      {"run-length encoded", MakeBmp(8, 8, 8, 1)},
      {"too wide", MakeBmp(4096, 1)},
      {"zero height", MakeBmp(16, 0)},
      {"top-down rows", MakeBmp(16, -16)},
      {"odd depth", MakeBmp(16, 16, 7)},
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    EXPECT_EQ(LoadIconBmp(path_.string().c_str()).width, 0) << c.what;
  }
  EXPECT_EQ(LoadIconBmp("/nonexistent/configicon32.bmp").width, 0);
}

TEST(AppIcon, FallsBackToTheBuiltInDrawingWithoutData) {
  // Declared outside the inner block so that the icon outlives the temporary folder.
  AppIcon icon;
  {
    TempFolder empty;  // no data/ folder here
    icon = LoadAppIcon();
  }
  EXPECT_EQ(icon.big.width, 32);
  EXPECT_EQ(icon.big.height, 32);
  EXPECT_EQ(icon.small.width, 16);
  EXPECT_EQ(icon.big.rgba.size(), 32u * 32 * 4);
  EXPECT_EQ(icon.small.rgba.size(), 16u * 16 * 4);
}

}  // namespace
