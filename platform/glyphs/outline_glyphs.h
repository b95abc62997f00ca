// Filled glyph outlines of a TrueType face as GL display lists: our stand-in
// for a GDI font plus wglUseFontOutlines(WGL_FONT_POLYGONS).
//
// Coordinates are in em units (one em = 1.0), flat in z = 0, facing +z. Each
// list draws one glyph and then translates by its cell advance, so a string
// laid out with glCallLists advances by itself.
#pragma once

#include <cstdint>
#include <initializer_list>

// The per-glyph figures of a GLYPHMETRICSFLOAT record, in em units.
struct GlyphMetrics {
  float gmfBlackBoxX = 0;     // width of the inked box
  float gmfBlackBoxY = 0;     // height of the inked box
  float gmfptGlyphOriginX = 0;  // left edge of the inked box from the pen
  float gmfptGlyphOriginY = 0;  // top edge of the inked box above the baseline
  float gmfCellIncX = 0;      // pen advance
  float gmfCellIncY = 0;
};

// The largest distance, in em, between a glyph's curves and the chords that
// draw them: a tenth of a pixel on the largest text the game draws. Text whose
// em spans few pixels takes a coarser set (outline_text.h).
inline constexpr double kGlyphFlatness = 0.002;

// Compiles lists listBase + 0 .. listBase + 254 for character codes 0 to 254
// (Windows-1252 code page) from the face in fontFile, their curves drawn
// within the first of `flatnesses` em of their chords, and fills
// metrics[0..254]; list listBase + 255 is compiled empty and metrics[255] is
// left all zero. Each further flatness gets a set of its own 256 lists on
// (listBase + 256, + 512, ...), from the same face read once; the metrics are
// the same for every set.
// When fontFile is missing, not a font or damaged, the system's bold
// sans-serif face stands in (font_fallback.h). When no face can be had at all, every list is
// compiled empty, every metric is zero and the result is false: text then
// draws nothing. Needs a current GL context; the 256 list names of every set
// must exist.
bool BuildOutlineGlyphs(const char* fontFile, uint32_t listBase, GlyphMetrics metrics[256],
                        std::initializer_list<double> flatnesses = {kGlyphFlatness});

// True when fontFile holds a face BuildOutlineGlyphs builds from, rather than
// falling back to the system's: scalable, with a Unicode map and an outline
// for "A". Needs no GL context.
bool IsUsableOutlineFont(const char* fontFile);
