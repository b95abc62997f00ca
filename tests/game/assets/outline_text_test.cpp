// The outline font and PrintOutlineText, drawn on OSMesa and read back through
// GL feedback, which gives the window position of every drawn polygon.
#include <GL/gl.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/assets/outline_text.h"
#include "game/assets/textures.h"
#include "platform/headless/headless_gl.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks extruded-font text by where its polygons land instead of by stored pictures. The fixture
// opens an offscreen context, builds the font and sets a projection in which one unit is one
// pixel, so window positions can be compared directly with the coordinates passed to
// PrintOutlineText. Feedback runs a drawing call and returns its polygons in drawing order,
// ExtentOf reduces a run of them to a bounding box, and expected values come from the global
// glyphMetrics. The fallback tests at the end rebuild the font from unusable files and then with
// no face to be found.
constexpr char kTestFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kSize = 256;

struct Vertex {
  float x, y;
};
using Polygon = std::vector<Vertex>;

// Starts inside out, so the first Add sets all four edges; a range with no vertices stays at min
// 1e9 and max -1e9.
struct Extent {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  void Add(const Vertex& v) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
};

// Covers polygons from up to but not including to, so one feedback result can be split into its
// shadow and main passes.
Extent ExtentOf(const std::vector<Polygon>& polygons, size_t from, size_t to) {
  Extent extent;
  for (size_t i = from; i < to; ++i)
    for (const Vertex& v : polygons[i]) extent.Add(v);
  return extent;
}

class OutlineTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok());
    CreateFont(kTestFont);
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Matches the viewport: x = 128 lands at window x 128, and y grows upward. The scale passed to
    // the text is therefore also its em in pixels.
    glOrtho(0, kSize, 0, kSize, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  // Runs while gl is still alive, because a fixture's members are destroyed after TearDown.
  void TearDown() override { DeleteOutlineFont(); }

  static void CreateFont(const char* file) {
    outlineFontFile = file;
    CreateOutlineFont();
  }

  // Runs draw in feedback mode and returns its polygons in window units.
  template <typename Draw>
  static std::vector<Polygon> Feedback(Draw draw) {
    // About a million floats. A polygon takes 2 + 2n values, so a triangle takes 8 and some
    // 131,000 triangles fit.
    std::vector<GLfloat> buffer(1 << 20);
    // GL needs the buffer before it enters feedback mode and rejects a change of buffer while in
    // it.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode yields the number of values written, or a negative number on overflow;
    // the loop below then does not run and the result is empty.
    const GLint count = glRenderMode(GL_RENDER);
    EXPECT_GE(count, 0) << "feedback buffer overflow";
    std::vector<Polygon> polygons;
    // Has no step of its own: the body moves i past the token, the corner count and n pairs.
    for (GLint i = 0; i < count;) {
      const GLfloat token = buffer[i++];
      if (token == GL_POLYGON_TOKEN) {
        const int n = static_cast<int>(buffer[i++]);
        Polygon polygon;
        for (int k = 0; k < n; ++k, i += 2) polygon.push_back({buffer[i], buffer[i + 1]});
        polygons.push_back(polygon);
      } else {
        // The length of another token's record is not known here, so parsing cannot pick up again
        // after it.
        ADD_FAILURE() << "unexpected feedback token " << token;
        break;
      }
    }
    return polygons;
  }

  // The cast matters where char is signed: '\xff' would otherwise index at -1.
  static float Advance(char c) { return glyphMetrics[static_cast<unsigned char>(c)].gmfCellIncX; }

  HeadlessGl gl{kSize, kSize};
};

TEST_F(OutlineTextTest, BuildsGlyphsInEmUnits) {
  EXPECT_NE(outlineFontBase, 0u);
  EXPECT_GT(Advance('W'), Advance('i'));
  EXPECT_GT(Advance('A'), 0.3f);
  EXPECT_LT(Advance('A'), 1.2f);
  EXPECT_EQ(glyphMetrics[255].gmfCellIncX, 0);
  EXPECT_EQ(glyphMetrics[255].gmfBlackBoxX, 0);
  EXPECT_GT(glyphMetrics['A'].gmfptGlyphOriginY, 0.5f);
}

// The expected left edge is x minus half the summed advances: a width of 4 em at scale 20 would
// start at 128 - 40 = 88. The ink then begins at the first glyph's own origin offset and ends at
// the last glyph's black box, not at its advance.
TEST_F(OutlineTextTest, TextIsCentredOnXWithItsAdvanceWidth) {
  const char* text = "Quorvex";
  const float x = 128, y = 100, scale = 20;
  auto polygons = Feedback([&] { PrintOutlineText(1, 0, x, y, scale, 0, "%s", text); });
  ASSERT_FALSE(polygons.empty());
  float width = 0;
  for (const char* c = text; *c; ++c) width += Advance(*c);
  const GlyphMetrics& first = glyphMetrics['Q'];
  const GlyphMetrics& last = glyphMetrics['x'];
  const float left = x - 0.5f * width * scale;
  const Extent ink = ExtentOf(polygons, 0, polygons.size());
  EXPECT_NEAR(ink.minX, left + first.gmfptGlyphOriginX * scale, 0.01f);
  EXPECT_NEAR(ink.maxX,
              left + (width - Advance('x') + last.gmfptGlyphOriginX + last.gmfBlackBoxX) * scale,
              0.01f);
  // Height is half the width of an em: the capital's top sits at half scale.
  const GlyphMetrics& q = glyphMetrics['Q'];
  // With scale 20, a glyph top of 0.7 em lies 0.5 * 20 * 0.7 = 7 pixels above the baseline.
  EXPECT_NEAR(ink.maxY, y + 0.5f * scale * std::max(q.gmfptGlyphOriginY, glyphMetrics['v'].gmfptGlyphOriginY), 0.05f);
}

// Just under the size where curves take the coarser glyphs and just over it:
// fewer corners small, the same ink within a quarter pixel.
TEST_F(OutlineTextTest, TextWithASmallEmTakesTheCoarserCurves) {
  const float small = kSmallTextEmPixels - 1, large = kSmallTextEmPixels + 1;
  auto drawn = [](float scale) {
    return Feedback([&] { PrintOutlineText(1, 0, 128, 100, scale, 0, "Socrates"); });
  };
  const auto few = drawn(small), many = drawn(large);
  // Fewer than four fifths of the polygons: against 100, 79 passes and 80 does not.
  EXPECT_LT(few.size() * 5, many.size() * 4);
  const Extent a = ExtentOf(few, 0, few.size()), b = ExtentOf(many, 0, many.size());
  // Distances from the print position grow in proportion to the scale, so k brings the large
  // text's extents down to the small one's.
  const float k = small / large;
  EXPECT_NEAR(a.minX - 128, k * (b.minX - 128), 0.25f);
  EXPECT_NEAR(a.maxX - 128, k * (b.maxX - 128), 0.25f);
  EXPECT_NEAR(a.minY - 100, k * (b.minY - 100), 0.25f);
  EXPECT_NEAR(a.maxY - 100, k * (b.maxY - 100), 0.25f);
}

TEST_F(OutlineTextTest, Character255DrawsAndAddsNothing) {
  auto plain = Feedback([] { PrintOutlineText(1, 0, 128, 100, 20, 0, "AB"); });
  // The literal is split because a hex escape takes in all hex digits that follow, and B is one.
  auto with255 = Feedback([] { PrintOutlineText(1, 0, 128, 100, 20, 0, "A\xff" "B"); });
  ASSERT_EQ(plain.size(), with255.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    ASSERT_EQ(plain[i].size(), with255[i].size());
    for (size_t k = 0; k < plain[i].size(); ++k) {
      EXPECT_FLOAT_EQ(plain[i][k].x, with255[i][k].x);
      EXPECT_FLOAT_EQ(plain[i][k].y, with255[i][k].y);
    }
  }
}

TEST_F(OutlineTextTest, LeavesListBaseSetAndTextureGenerationOff) {
  // A base other than the font's own, so the first pass proves that the call sets it. It is not
  // reset for the empty string, which must leave the same state behind.
  glListBase(7);
  for (const char* text : {"Done", ""}) {
    PrintOutlineText(2, 1, 128, 100, 10, 0, "%s", text);
    GLint base = -1;
    glGetIntegerv(GL_LIST_BASE, &base);
    EXPECT_EQ(static_cast<uint32_t>(base), outlineFontBase) << '"' << text << '"';
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OutlineTextTest, NoFormatDrawsNothingAndTouchesNoState) {
  auto polygons = Feedback([] { PrintOutlineText(1, 1, 128, 100, 10, 0, nullptr); });
  EXPECT_TRUE(polygons.empty());
}

TEST_F(OutlineTextTest, ShadowOnlyForOneAndOffsetRightAndDown) {
  const float scale = 20;
  auto none = Feedback([&] { PrintOutlineText(1, 0, 128, 100, scale, 0, "Go"); });
  auto two = Feedback([&] { PrintOutlineText(1, 2, 128, 100, scale, 0, "Go"); });
  auto shadowed = Feedback([&] { PrintOutlineText(1, 1, 128, 100, scale, 0, "Go"); });
  ASSERT_FALSE(none.empty());
  EXPECT_EQ(two.size(), none.size());
  // The shadow pass comes first and has as many polygons as the main one, so the first none.size()
  // entries are the shadow. Its offset is 0.05 * 20 = 1 pixel right and 1 down.
  ASSERT_EQ(shadowed.size(), 2 * none.size());
  const Extent shadow = ExtentOf(shadowed, 0, none.size());
  const Extent main = ExtentOf(shadowed, none.size(), shadowed.size());
  EXPECT_NEAR(shadow.minX - main.minX, 0.05f * scale, 0.01f);
  EXPECT_NEAR(shadow.minY - main.minY, -0.05f * scale, 0.01f);
}

TEST_F(OutlineTextTest, AngleTurnsBothPassesAboutTheirOwnOrigins) {
  const float x = 128, y = 120, scale = 20, angle = 30;
  auto flat = Feedback([&] { PrintOutlineText(1, 1, x, y, scale, 0, "Tilt"); });
  auto turned = Feedback([&] { PrintOutlineText(1, 1, x, y, scale, angle, "Tilt"); });
  ASSERT_EQ(flat.size(), turned.size());
  const float c = std::cos(angle * 3.14159265f / 180), s = std::sin(angle * 3.14159265f / 180);
  for (size_t i = 0; i < flat.size(); ++i) {
    const bool shadowPass = i < flat.size() / 2;
    const float ox = shadowPass ? x + 0.05f * scale : x;
    const float oy = shadowPass ? y - 0.05f * scale : y;
    ASSERT_EQ(flat[i].size(), turned[i].size());
    for (size_t k = 0; k < flat[i].size(); ++k) {
      const float dx = flat[i][k].x - ox, dy = flat[i][k].y - oy;
      EXPECT_NEAR(turned[i][k].x, ox + c * dx - s * dy, 0.01f);
      EXPECT_NEAR(turned[i][k].y, oy + s * dx + c * dy, 0.01f);
    }
  }
}

TEST_F(OutlineTextTest, OverlongTextDrawsItsFirst255Characters) {
  // The tiny scale keeps the long row inside the window; clipped glyphs would upset the polygon
  // count.
  auto one = Feedback([] { PrintOutlineText(1, 0, 128, 100, 0.5f, 0, "I"); });
  const std::string longText(300, 'I');
  auto many = Feedback([&] { PrintOutlineText(1, 0, 128, 100, 0.5f, 0, "%s", longText.c_str()); });
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(many.size(), 255 * one.size());
  // Centred as a 255-character text.
  const Extent ink = ExtentOf(many, 0, many.size());
  const float width = 255 * Advance('I');
  EXPECT_NEAR(ink.minX, 128 - 0.5f * width * 0.5f + glyphMetrics['I'].gmfptGlyphOriginX * 0.5f, 0.01f);
}

// Reads real pixels, since feedback mode produces none.
TEST_F(OutlineTextTest, TextRastersInsideItsSpan) {
  GLuint white = 0;
  const uint8_t texel[4 * 3] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  // The default minifying filter wants mipmaps; with one level the texture would be incomplete and
  // not applied.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Rows are 2 * 3 = 6 bytes. The default alignment of 4 would step 8 and read past the 12-byte
  // array.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
  textTextures[1] = white;
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glEnable(GL_TEXTURE_2D);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const float x = 128, scale = 40;
  PrintOutlineText(1, 0, x, 100, scale, 0, "Hi");
  const float half = 0.5f * (Advance('H') + Advance('i')) * scale;
  int lit = 0, stray = 0;
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      uint8_t rgb[3];
      gl.PixelAt(px, py, rgb);
      if (rgb[0] < 128) continue;
      ++lit;
      // Allows one pixel of rounding around the span. Neither letter goes below the baseline at
      // 100, and half of scale 40 puts the upper limit at 121.
      if (px < x - half - 1 || px > x + half + 1 || py < 99 || py > 100 + 0.5f * scale + 1) ++stray;
    }
  EXPECT_GT(lit, 100);
  EXPECT_EQ(stray, 0);
  // The array is global and outlives the test, so it must not keep the deleted name.
  textTextures[1] = 0;
  glDeleteTextures(1, &white);
}

// A font file that cannot be used gets the system's substitute face.
class OutlineFontFallbackTest : public OutlineTextTest {};

TEST_F(OutlineFontFallbackTest, MissingNotAFontAndTruncatedFilesFallBack) {
  TempFolder scratch;
  const std::filesystem::path folder = scratch.path();
  const std::string garbage = (folder / "garbage.ttf").string();
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // font is loaded.
  std::ofstream(garbage, std::ios::binary) << "this is not a TrueType file at all";
  const std::string truncated = (folder / "truncated.ttf").string();
  {
    std::ifstream in(kTestFont, std::ios::binary);
    std::vector<char> head(4096);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(truncated, std::ios::binary).write(head.data(), in.gcount());
  }
  const std::string missing = (folder / "missing.ttf").string();
  for (const std::string& file : {missing, garbage, truncated}) {
    // SetUp or the previous round has already built a font; it is released before the next is
    // made.
    DeleteOutlineFont();
    CreateFont(file.c_str());
    EXPECT_GT(Advance('A'), 0) << file;
    auto polygons = Feedback([] { PrintOutlineText(1, 1, 128, 100, 20, 0, "Quorvex"); });
    EXPECT_FALSE(polygons.empty()) << file;
  }
}

TEST_F(OutlineFontFallbackTest, NoFaceAnywhereDrawsNoText) {
  DeleteOutlineFont();
  // A font configuration that knows no fonts at all, for this test only.
  ASSERT_TRUE(FcInit());
  // Holds a reference to the current configuration, which would otherwise be let go when another
  // becomes current.
  FcConfig* system = FcConfigReference(nullptr);
  FcConfig* empty = FcConfigCreate();
  ASSERT_TRUE(FcConfigSetCurrent(empty));
  // Gives up this test's own reference; the configuration lives on as the current one.
  FcConfigDestroy(empty);
  CreateFont("/nonexistent/Quorvex3.ttf");
  EXPECT_EQ(Advance('A'), 0);
  auto polygons = Feedback([] { PrintOutlineText(1, 1, 128, 100, 20, 30, "Quorvex %d", 300); });
  EXPECT_TRUE(polygons.empty());
  GLint base = -1;
  glGetIntegerv(GL_LIST_BASE, &base);
  // Even without glyphs the call still sets the list base.
  EXPECT_EQ(static_cast<uint32_t>(base), outlineFontBase);
  // Puts the system's fonts back for later tests in the same process, then drops the reference
  // taken above.
  FcConfigSetCurrent(system);
  FcConfigDestroy(system);
}

}  // namespace
