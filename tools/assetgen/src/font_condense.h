// Narrows a TrueType face: every x coordinate, width and side bearing is
// multiplied by one factor, y is left alone. The menus are laid out for a
// narrow face; this makes one from a wide system face.
#pragma once

#include <cstdint>
#include <vector>

// What the rewrite does to the tables:
//  - glyf: simple glyphs get their points' x scaled and re-encoded, composite
//    glyphs their x offsets (and their 2x2 transforms conjugated by the
//    squeeze); every bounding box is recomputed from the new points. Glyph
//    instructions are dropped with the hinting programs they call.
//  - loca is rebuilt (short format when the glyph data allows it); hmtx,
//    hhea, head, maxp and the widths in OS/2 follow the new outlines.
//  - dropped: 'fpgm', 'prep', 'cvt ', 'hdmx', 'LTSH', 'VDMX' (hinting and
//    hinted widths, made for the old outlines) and
//    'kern', 'GPOS', 'GDEF', 'GSUB' (x positions in font units; the layout
//    set goes together). The glyph builder reads outlines and advances only.
//  - every other table is copied; the name table is renamed to "Quorvex30".
// Same input, same bytes. Empty when the input is not a TrueType font this
// can read (no glyf outlines, damaged tables) or the factor is out of range.
std::vector<uint8_t> CondenseTrueType(const std::vector<uint8_t>& font, double factor);

// The width factor of the game's face, chosen on the menu screens:
// "Start Bowling" comes within a tenth of its hit box, "Prev", "GO" and
// "Next" keep clear gaps, and the letters do not yet look pinched.
inline constexpr double kQuorvexFontWidth = 0.55;
