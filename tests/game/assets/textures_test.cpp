/*
 * Writes small BMP files into a temporary folder, loads them through the game's texture functions
 * and reads the results back from GL. Model textures are named relative to data/, so the cases
 * cover which names are accepted and what a refused or absent one returns. Text textures land in
 * the global textTextures slots, which are inspected after a load with no files and again after a
 * partial one. Loading needs a current context, so a HeadlessGl is created before the first load.
 */
#include "game/assets/textures.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "platform/headless/headless_gl.h"
#include "tests/support/asset_fixtures.h"

namespace {

BmpFormat Plain24() { return BmpFormat{}; }

TEST(Textures, ModelTextureUploadsOddWidthsUnskewedBottomRowFirst) {
  TempFolder folder;
  HeadlessGl gl(8, 8);
  ASSERT_TRUE(gl.ok());
  const BmpPicture picture = SixColourPicture();  // rows of 15 bytes
  WriteFile("data/six.bmp", WriteBmp(picture, Plain24()));
  const GLuint texture = LoadModelTexture("six.bmp");
  ASSERT_NE(texture, 0u);
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  // Alignment is context state: whatever the 15-byte rows needed during the upload, later uploads
  // expect GL's default of 4.
  EXPECT_EQ(alignment, 4);

  glBindTexture(GL_TEXTURE_2D, texture);
  GLint width = 0, height = 0, minFilter = 0, magFilter = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 3);
  EXPECT_EQ(minFilter, GL_LINEAR);
  EXPECT_EQ(magFilter, GL_LINEAR);
  std::vector<uint8_t> texels(picture.rgb.size());
  // With the default alignment of 4 each 15-byte row would start 16 bytes after the last, and the
  // third would end at byte 47 of a 45-byte buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  EXPECT_EQ(texels, picture.rgb);  // texel row 0 (t = 0) is the bottom row
}

TEST(Textures, MissingOrEscapingNamesGiveZeroSilently) {
  TempFolder folder;
  HeadlessGl gl(8, 8);
  MessageRecorder messages;
  // A good picture that does exist outside data/, so a 0 for its names below comes from refusing
  // the name, not from a missing file.
  WriteFile("outside.bmp", WriteBmp(SixColourPicture(), Plain24()));
  WriteFile("data/sub/inside.bmp", WriteBmp(SixColourPicture(), Plain24()));
  const std::string absolute = (std::filesystem::current_path() / "outside.bmp").string();
  EXPECT_EQ(LoadModelTexture("nothing.bmp"), 0u);
  EXPECT_EQ(LoadModelTexture("../outside.bmp"), 0u);
  EXPECT_EQ(LoadModelTexture("sub/../../outside.bmp"), 0u);
  EXPECT_EQ(LoadModelTexture(absolute.c_str()), 0u);
  EXPECT_EQ(LoadModelTexture(nullptr), 0u);
  EXPECT_EQ(LoadModelTexture("..\\outside.bmp"), 0u);
  EXPECT_NE(LoadModelTexture("sub/inside.bmp"), 0u);
  EXPECT_NE(LoadModelTexture(".\\sub\\inside.bmp"), 0u);  // MilkShape's way of writing it
  EXPECT_TRUE(messages.boxes.empty());
}

TEST(Textures, ModelTexturePathTakesBothSlashesAndStaysInsideData) {
  const struct {
    const char* name;
    const char* path;  // "" = refused
  } cases[] = {
      {"ball0001.bmp", "data/ball0001.bmp"},
      {".\\pin.bmp", "data/pin.bmp"},  // as MilkShape writes it
      {"./pin.bmp", "data/pin.bmp"},
      {".\\.\\pin.bmp", "data/pin.bmp"},
      {"sub\\x.bmp", "data/sub/x.bmp"},
      {".\\sub\\x.bmp", "data/sub/x.bmp"},
      {"..x.bmp", "data/..x.bmp"},
      {"x..bmp", "data/x..bmp"},
      {"a/...b/c.bmp", "data/a/...b/c.bmp"},
      {"..", ""},
      {"../x.bmp", ""},
      {"..\\x.bmp", ""},
      {".\\..\\x.bmp", ""},
      {"a/../b.bmp", ""},
      {"a\\..\\b.bmp", ""},
      {"a\\..", ""},
      {"/etc/x.bmp", ""},
      {"\\x.bmp", ""},
      {"\\\\server\\share\\x.bmp", ""},
      {"C:\\x.bmp", ""},
      {"C:/x.bmp", ""},
      {"c:x.bmp", ""},
      {".\\C:\\x.bmp", ""},
      {"", ""},
      {".\\", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ModelTexturePath(c.name), c.path) << c.name;
  EXPECT_EQ(ModelTexturePath(nullptr), "");
}

TEST(Textures, TextTexturesLoadWhatIsThereAndFailOnlyWithNone) {
  TempFolder folder;
  HeadlessGl gl(8, 8);
  EXPECT_EQ(LoadTextTextures(), 0);
  for (uint32_t name : textTextures) EXPECT_EQ(name, 0u);

  for (const char* file : {"data/shadow.bmp", "data/font0.bmp", "data/font2.bmp"})
    WriteFile(file, WriteBmp(SixColourPicture(), Plain24()));
  EXPECT_EQ(LoadTextTextures(), 1);
  EXPECT_NE(textTextures[0], 0u);
  EXPECT_NE(textTextures[1], 0u);
  // Slot 0 holds the shadow and slot n holds font n - 1, so a gap leaves its own slot at 0 and
  // font2 still lands in slot 3.
  EXPECT_EQ(textTextures[2], 0u);  // font1 is missing
  EXPECT_NE(textTextures[3], 0u);

  glBindTexture(GL_TEXTURE_2D, textTextures[3]);
  GLint minFilter = 0, magFilter = 0, genS = 0, genT = 0, level1 = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &genS);
  glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &genT);
  // Without a second level the mipmap filter checked below would make the texture incomplete, and
  // GL would draw as if texturing were off.
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level1);
  EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_NEAREST);
  EXPECT_EQ(magFilter, GL_LINEAR);
  EXPECT_EQ(genS, GL_OBJECT_LINEAR);
  EXPECT_EQ(genT, GL_OBJECT_LINEAR);
  EXPECT_GT(level1, 0);  // mipmapped
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 4);
}

}  // namespace
