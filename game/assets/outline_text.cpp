#include "game/assets/outline_text.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "game/assets/clip_matrix.h"
#include "game/assets/textures.h"

uint32_t outlineFontBase = 0;
GlyphMetrics glyphMetrics[256];
const char* outlineFontFile = "data/Quorvex3.ttf";

namespace {

// The full set, then the small one: BuildOutlineGlyphs puts each further set
// 256 lists on.
constexpr int kGlyphSets = 2;
constexpr uint32_t kSmallSet = 256;

}  // namespace

void CreateOutlineFont() {
  outlineFontBase = glGenLists(256 * kGlyphSets);
  if (outlineFontBase == 0) return;
  BuildOutlineGlyphs(outlineFontFile, outlineFontBase, glyphMetrics,
                     {kGlyphFlatness, kSmallTextFlatness});
}

void DeleteOutlineFont() {
  if (outlineFontBase != 0) glDeleteLists(outlineFontBase, 256 * kGlyphSets);
  outlineFontBase = 0;
  for (GlyphMetrics& metrics : glyphMetrics) metrics = GlyphMetrics{};
}

namespace {

float TextWidth(const char* text, size_t length) {
  float width = 0;
  for (size_t i = 0; i < length; ++i)
    width += glyphMetrics[static_cast<unsigned char>(text[i])].gmfCellIncX;
  return width;
}

void BindTextTexture(int16_t index) {
  const bool known = index >= 0 && index < 4;
  // An index outside 0..3 binds texture 0, GL's default texture, instead of reading past the
  // array.
  glBindTexture(GL_TEXTURE_2D, known ? textTextures[index] : 0);
}

// How many pixels the em of text laid out at (x, y), `scale` wide and turned by
// `angle`, spans on screen through the current matrices; infinite where it
// reaches the eye's plane.
float EmPixels(float x, float y, float scale, float angle) {
  const ClipMatrix clip = CurrentClipMatrix();
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const float turn = angle * 3.14159265f / 180;
  const float ends[2][2] = {{x, y}, {x + scale * std::cos(turn), y + scale * std::sin(turn)}};
  float window[2][2];
  for (int e = 0; e < 2; ++e) {
    float c[4];
    ToClip(clip, ends[e][0], ends[e][1], 0, c);
    if (!(c[3] > 0)) return INFINITY;
    window[e][0] = 0.5f * static_cast<float>(viewport[2]) * c[0] / c[3];
    window[e][1] = 0.5f * static_cast<float>(viewport[3]) * c[1] / c[3];
  }
  return std::hypot(window[1][0] - window[0][0], window[1][1] - window[0][1]);
}

// One pass: the text laid out from its left end so that its centre lands on
// the local origin, flattened to z = 0.
void DrawTextPass(const char* text, size_t length, float width, float scale) {
  // The translation below is scaled too, so it is given in em units: a width of 4 at scale 3
  // shifts the text left by 6.
  glScalef(scale, 0.5f * scale, 0);
  glTranslatef(-0.5f * width, 0, 0);
  // GL adds the list base to each byte, so 'A' (65) calls list outlineFontBase + 65.
  glCallLists(static_cast<GLsizei>(length), GL_UNSIGNED_BYTE, text);
}

}  // namespace

float OutlineTextWidth(const char* text) { return text ? TextWidth(text, strlen(text)) : 0; }

void PrintOutlineText(int16_t textureIndex, int16_t withShadow, float x, float y,
                      float scale, float angle, const char* format, ...) {
  if (!format) return;
  char text[256];
  va_list args;
  va_start(args, format);
  const int formatted = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (formatted < 0) text[0] = '\0';
  // vsnprintf stops at 255 characters; a %c of 0 ends the text early, as the
  // terminator it is.
  const size_t length = strlen(text);
  const float width = TextWidth(text, length);

  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  const bool small = outlineFontBase != 0 && EmPixels(x, y, scale, angle) < kSmallTextEmPixels;
  glListBase(small ? outlineFontBase + kSmallSet : outlineFontBase);

  if (withShadow == 1) {
    glPushMatrix();
    glTranslatef(x + 0.05f * scale, y - 0.05f * scale, -0.01f);
    if (angle != 0) glRotatef(angle, 0, 0, 1);
    BindTextTexture(0);
    DrawTextPass(text, length, width, scale);
    glPopMatrix();
  }

  glPushMatrix();
  glTranslatef(x, y, 0);
  glRotatef(angle, 0, 0, 1);
  BindTextTexture(textureIndex);
  DrawTextPass(text, length, width, scale);
  glPopMatrix();

  glListBase(outlineFontBase);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
}
