// The static FreeType: loads the font file given and the outline of "A".
// Exits 0 when the glyph has an outline.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face)) {
    std::fprintf(stderr, "cannot load %s\n", argv[1]);
    return 3;
  }
  FT_Set_Char_Size(face, 0, 64 * 64, 72, 72);
  if (FT_Load_Char(face, 'A', FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
    return 4;
  }
  FT_Int major, minor, patch;
  FT_Library_Version(library, &major, &minor, &patch);
  std::printf("FreeType %d.%d.%d: %s, \"A\" has %d points in %d contours\n", major, minor, patch,
              face->family_name, face->glyph->outline.n_points, face->glyph->outline.n_contours);
  int points = face->glyph->outline.n_points;
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return points > 0 ? 0 : 5;
}
