// Centred, flattened 3D outline text in the game's font, optionally shadowed.
// Main thread only, with the rendering context current.
#pragma once

#include <cstdint>

#include "platform/glyphs/outline_glyphs.h"

// First of the 256 glyph lists; list outlineFontBase + c draws code c.
extern uint32_t outlineFontBase;
// Cell advances (and the rest of each glyph's figures) in em units; entry 255
// stays zero.
extern GlyphMetrics glyphMetrics[256];
// The font file read by CreateOutlineFont, relative to the current directory.
// Tests point it elsewhere before creating the font.
extern const char* outlineFontFile;

void CreateOutlineFont();
void DeleteOutlineFont();

// textureIndex: textTextures entry for the main pass. withShadow 1 draws the
// shadow pass first. x centre, y baseline, scale = width of one em. At most
// 255 characters of the formatted text are drawn.
void PrintOutlineText(int16_t textureIndex, int16_t withShadow, float x, float y,
                      float scale, float angle, const char* format, ...)
    __attribute__((format(printf, 7, 8)));
