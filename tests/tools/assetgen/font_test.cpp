// The game's face, data/Quorvex3.ttf: FreeType opens it, every glyph loads and
// is its source glyph narrowed by the generator's factor (advances, outlines,
// metrics), the file's checksums hold, and the narrowing refuses damaged
// fonts without reading past them.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/src/font_condense.h"

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kGameFont = std::string(QUORVEX_DATA_DIR) + "/Quorvex3.ttf";
const std::string kSourceFont = QUORVEX_FONT_SOURCE;
constexpr double kFactor = kQuorvexFontWidth;

Bytes ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

uint32_t BeU32(const Bytes& b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}
uint16_t BeU16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] << 8 | b[at + 1]); }
void SetBeU16(Bytes& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v >> 8);
  b[at + 1] = static_cast<uint8_t>(v);
}

struct TableEntry {
  uint32_t checksum, offset, length;
};

// The table directory; the file is trusted to hold it (checked by the tests).
std::map<std::string, TableEntry> Directory(const Bytes& font) {
  std::map<std::string, TableEntry> tables;
  const uint16_t count = BeU16(font, 4);
  for (uint16_t i = 0; i < count; ++i) {
    const size_t at = 12 + 16u * i;
    tables[std::string(font.begin() + at, font.begin() + at + 4)] = {
        BeU32(font, at + 4), BeU32(font, at + 8), BeU32(font, at + 12)};
  }
  return tables;
}

uint32_t Checksum(const Bytes& b, size_t at, size_t length) {
  uint32_t sum = 0;
  for (size_t i = 0; i < length; i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < length ? b[at + i + k] : 0);
    sum += word;
  }
  return sum;
}

// One glyph as the game's glyph builder loads it: unscaled, unhinted.
struct Loaded {
  bool ok = false;
  long advance = 0;
  int points = 0;
  FT_BBox box{};
};

Loaded LoadGlyph(FT_Face face, FT_UInt index) {
  Loaded glyph;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return glyph;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return glyph;
  glyph.ok = true;
  glyph.advance = face->glyph->advance.x;
  glyph.points = face->glyph->outline.n_points;
  FT_Outline_Get_CBox(&face->glyph->outline, &glyph.box);
  return glyph;
}

class GameFace : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    ASSERT_EQ(FT_New_Face(library_, kGameFont.c_str(), 0, &game_), 0) << kGameFont;
    ASSERT_EQ(FT_New_Face(library_, kSourceFont.c_str(), 0, &source_), 0) << kSourceFont;
    ASSERT_EQ(FT_Select_Charmap(game_, FT_ENCODING_UNICODE), 0);
    ASSERT_EQ(FT_Select_Charmap(source_, FT_ENCODING_UNICODE), 0);
  }
  void TearDown() override {
    if (game_) FT_Done_Face(game_);
    if (source_) FT_Done_Face(source_);
    if (library_) FT_Done_FreeType(library_);
  }

  FT_Library library_ = nullptr;
  FT_Face game_ = nullptr, source_ = nullptr;
};

// An x coordinate narrowed and rounded to font units; composite glyphs add
// a rounded offset to rounded points, hence the extra half unit.
void ExpectNarrowed(long narrowed, long source, const std::string& what) {
  EXPECT_LE(std::abs(narrowed - kFactor * source), 1.0) << what;
}

// The menus draw codes 32..126 and 160..254 (Latin-1 is Unicode there).
TEST_F(GameFace, EveryTextGlyphLoadsNarrowedAndStaysInItsCell) {
  // The widest overhang of the source face, 6 % of an em (J's hook, K's leg),
  // narrowed with everything else.
  const double overhang = 0.06 * kFactor * game_->units_per_EM;
  std::vector<int> codes;
  for (int c = 32; c <= 126; ++c) codes.push_back(c);
  for (int c = 160; c <= 254; ++c) codes.push_back(c);
  for (int code : codes) {
    const std::string what = "code " + std::to_string(code);
    const FT_UInt index = FT_Get_Char_Index(game_, code);
    ASSERT_NE(index, 0u) << what;
    const Loaded glyph = LoadGlyph(game_, index);
    const Loaded original = LoadGlyph(source_, FT_Get_Char_Index(source_, code));
    ASSERT_TRUE(glyph.ok) << what;
    ASSERT_TRUE(original.ok) << what;
    EXPECT_LE(std::abs(glyph.advance - kFactor * original.advance), 0.5) << what;
    if (glyph.points == 0) continue;
    EXPECT_GE(glyph.box.xMin, -overhang) << what;
    EXPECT_LE(glyph.box.xMax, glyph.advance + overhang) << what;
  }
  // Other programs may render it hinted and rasterised; without its hinting
  // programs it must still load that way.
  ASSERT_EQ(FT_Set_Pixel_Sizes(game_, 0, 24), 0);
  for (int code : codes) EXPECT_EQ(FT_Load_Char(game_, code, FT_LOAD_RENDER), 0) << code;
}

// All glyphs, composites included: x narrowed, y and the points untouched,
// and the face-wide figures FreeType reads follow.
TEST_F(GameFace, EveryGlyphIsItsSourceNarrowed) {
  ASSERT_EQ(game_->num_glyphs, source_->num_glyphs);
  EXPECT_STREQ(game_->family_name, "Quorvex30");
  EXPECT_STREQ(game_->style_name, "Bold");
  long widest = 0;
  for (FT_Long i = 0; i < game_->num_glyphs; ++i) {
    const std::string what = "glyph " + std::to_string(i);
    const Loaded glyph = LoadGlyph(game_, static_cast<FT_UInt>(i));
    const Loaded original = LoadGlyph(source_, static_cast<FT_UInt>(i));
    ASSERT_TRUE(glyph.ok) << what;
    ASSERT_TRUE(original.ok) << what;
    widest = std::max(widest, glyph.advance);
    ASSERT_EQ(glyph.points, original.points) << what;
    if (glyph.points == 0) continue;
    ExpectNarrowed(glyph.box.xMin, original.box.xMin, what + " left");
    ExpectNarrowed(glyph.box.xMax, original.box.xMax, what + " right");
    EXPECT_EQ(glyph.box.yMin, original.box.yMin) << what;
    EXPECT_EQ(glyph.box.yMax, original.box.yMax) << what;
  }
  EXPECT_EQ(game_->max_advance_width, widest);
  ExpectNarrowed(game_->bbox.xMin, source_->bbox.xMin, "head xMin");
  ExpectNarrowed(game_->bbox.xMax, source_->bbox.xMax, "head xMax");
  EXPECT_EQ(game_->units_per_EM, source_->units_per_EM);
  EXPECT_EQ(game_->ascender, source_->ascender);
  EXPECT_EQ(game_->descender, source_->descender);
  // Font pickers read weight and width from OS/2: still bold, now narrow.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(game_, FT_SFNT_OS2));
  const auto* sourceOs2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(source_, FT_SFNT_OS2));
  ASSERT_TRUE(os2 && sourceOs2);
  EXPECT_EQ(os2->usWeightClass, sourceOs2->usWeightClass);
  EXPECT_LT(os2->usWidthClass, sourceOs2->usWidthClass);
  ExpectNarrowed(os2->xAvgCharWidth, sourceOs2->xAvgCharWidth, "average width");
}

// Stricter loaders than FreeType refuse a face whose checksums are wrong.
TEST(GameFontFile, ChecksumsHoldAndStaleTablesAreGone) {
  const Bytes font = ReadAll(kGameFont);
  ASSERT_GT(font.size(), 12u);
  EXPECT_EQ(BeU32(font, 0), 0x00010000u);
  const auto tables = Directory(font);
  for (const auto& [tag, entry] : tables) {
    ASSERT_LE(uint64_t{entry.offset} + entry.length, font.size()) << tag;
    EXPECT_EQ(entry.offset % 4, 0u) << tag;
    if (tag != "head") {
      EXPECT_EQ(entry.checksum, Checksum(font, entry.offset, entry.length)) << tag;
    }
  }
  ASSERT_TRUE(tables.count("head"));
  // The head checksum is taken with its adjustment field zeroed.
  const TableEntry head = tables.at("head");
  Bytes zeroed = font;
  for (int k = 0; k < 4; ++k) zeroed[head.offset + 8 + k] = 0;
  EXPECT_EQ(head.checksum, Checksum(zeroed, head.offset, head.length));
  EXPECT_EQ(Checksum(font, 0, font.size()), 0xB1B0AFBAu);
  for (const char* stale : {"kern", "GPOS", "GDEF", "GSUB", "fpgm", "prep", "cvt "})
    EXPECT_FALSE(tables.count(stale)) << stale;
  // The data folder holds what the narrowing makes today.
  EXPECT_TRUE(CondenseTrueType(ReadAll(kSourceFont), kFactor) == font);
}

// Damaged copies of the source face: each is refused or narrowed, never read
// past (the sanitiser builds catch an overrun).
TEST(CondenseTrueType, RefusesDamagedFonts) {
  const Bytes source = ReadAll(kSourceFont);
  ASSERT_GT(source.size(), 1000u);
  const auto tables = Directory(source);
  const TableEntry glyf = tables.at("glyf"), loca = tables.at("loca"), maxp = tables.at("maxp");

  struct Case {
    const char* name;
    Bytes font;
  };
  std::vector<Case> refused;
  refused.push_back({"empty", {}});
  refused.push_back({"header only", Bytes(source.begin(), source.begin() + 12)});
  refused.push_back({"cut in the directory", Bytes(source.begin(), source.begin() + 100)});
  refused.push_back({"cut in half", Bytes(source.begin(), source.begin() + source.size() / 2)});
  Bytes backwards = source;  // a glyph ending before it starts
  for (int k = 0; k < 4; ++k) backwards[loca.offset + 4 * 10 + k] = 0xFF;
  refused.push_back({"loca out of order", backwards});
  Bytes moreGlyphs = source;  // more glyphs than loca and hmtx hold
  SetBeU16(moreGlyphs, maxp.offset + 4, 0xFFFF);
  refused.push_back({"glyph count too large", moreGlyphs});
  Bytes garbled = source;  // every glyph's flags and coordinates torn up
  for (uint32_t at = glyf.offset; at < glyf.offset + glyf.length; at += 7) garbled[at] ^= 0xA5;
  refused.push_back({"garbled glyphs", garbled});
  Bytes cyclic = source;  // the first composite glyph names itself
  {
    const uint16_t glyphs = BeU16(source, maxp.offset + 4);
    for (uint16_t g = 0; g < glyphs; ++g) {
      const uint32_t at = glyf.offset + BeU32(source, loca.offset + 4 * g);
      if (BeU32(source, loca.offset + 4 * g + 4) > BeU32(source, loca.offset + 4 * g) &&
          static_cast<int16_t>(BeU16(source, at)) < 0) {
        SetBeU16(cyclic, at + 12, g);
        break;
      }
    }
  }
  refused.push_back({"composite names itself", cyclic});
  for (const Case& c : refused) EXPECT_TRUE(CondenseTrueType(c.font, kFactor).empty()) << c.name;

  for (double factor : {0.0, -0.5, std::nan(""), 100.0})
    EXPECT_TRUE(CondenseTrueType(source, factor).empty()) << factor;

  // Single damaged bytes across the glyph data: whatever comes out, nothing
  // is read out of bounds.
  for (uint32_t at = glyf.offset + 3; at < glyf.offset + glyf.length; at += glyf.length / 12) {
    Bytes damaged = source;
    damaged[at] = 0xFF;
    (void)CondenseTrueType(damaged, kFactor);
  }
}

}  // namespace
