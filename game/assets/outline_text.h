// Centred, flattened 3D outline text in the game's font, optionally shadowed.
// Main thread only, with the rendering context current.
#pragma once

#include <cstdint>

#include "platform/glyphs/outline_glyphs.h"

// First of the 512 glyph lists; list outlineFontBase + c draws code c, and
// outlineFontBase + 256 + c the same glyph with the coarser curves of
// kSmallTextFlatness, which PrintOutlineText takes for text whose em spans
// under kSmallTextEmPixels: there its chords stay within a quarter pixel of
// the curves, at two thirds of the vertices.
extern uint32_t outlineFontBase;
inline constexpr double kSmallTextFlatness = 0.008;
inline constexpr float kSmallTextEmPixels = 30;
// Cell advances (and the rest of each glyph's figures) in em units; entry 255
// stays zero.
extern GlyphMetrics glyphMetrics[256];
// The font file read by CreateOutlineFont, relative to the current directory.
// Tests point it elsewhere before creating the font.
extern const char* outlineFontFile;

// SetUpRenderer, last, with the context current: the 512 glyph lists and their
// metrics; nothing when no lists can be reserved (outlineFontBase stays 0).
void CreateOutlineFont();
// DestroyGameWindow, after the context is gone (its lists went with it); clears
// outlineFontBase and the metrics.
void DeleteOutlineFont();

// The width of `text` in ems, as PrintOutlineText lays it out (its drawn
// width is this times its scale).
float OutlineTextWidth(const char* text);

// textureIndex: textTextures entry for the main pass. withShadow 1 draws the
// shadow pass first. x centre, y baseline, scale = width of one em. At most
// 255 characters of the formatted text are drawn. The caller places the
// matrices and enables texturing; leaves texture generation off, the list base
// at outlineFontBase and the text texture bound.
void PrintOutlineText(int16_t textureIndex, int16_t withShadow, float x, float y,
                      float scale, float angle, const char* format, ...)
    __attribute__((format(printf, 7, 8)));
