#include "game/assets/outline_text.h"

#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "game/assets/textures.h"

uint32_t outlineFontBase = 0;
GlyphMetrics glyphMetrics[256];
const char* outlineFontFile = "data/Quorvex3.ttf";

void CreateOutlineFont() {
  outlineFontBase = glGenLists(256);
  if (outlineFontBase == 0) return;
  BuildOutlineGlyphs(outlineFontFile, outlineFontBase, glyphMetrics);
}

void DeleteOutlineFont() {
  if (outlineFontBase != 0) glDeleteLists(outlineFontBase, 256);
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
  glBindTexture(GL_TEXTURE_2D, known ? textTextures[index] : 0);
}

// One pass: the text laid out from its left end so that its centre lands on
// the local origin, flattened to z = 0.
void DrawTextPass(const char* text, size_t length, float width, float scale) {
  glScalef(scale, 0.5f * scale, 0);
  glTranslatef(-0.5f * width, 0, 0);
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
  glListBase(outlineFontBase);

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

  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
}
