/*
 * Turns a font face into GL display lists, one per character code and flatness. BuildOutlineGlyphs
 * first gives each list name an empty list, then opens a face and rebuilds the lists code by code.
 * For each code FreeType walks the outline, the walk callbacks flatten curves into closed loops of
 * points, and the GLU tessellator fills those loops, its callbacks issuing GL calls into the list
 * being compiled. The loaded glyph sits in the face's single slot, so it must be measured and
 * walked before the next load. The tessellator's callbacks share one file-level pointer, so only
 * one tessellation can run at a time.
 */
#include "platform/glyphs/outline_glyphs.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "platform/file_kind.h"
#include "platform/glyphs/font_fallback.h"

namespace {

using Point = std::array<GLdouble, 3>;
using Contour = std::vector<Point>;

// At a flatness of 0.002 em the cap binds only when the deviation exceeds 2.048 em (32 * 32 *
// 0.002); beyond that a curve is drawn coarser than asked.
constexpr int kMaxCurveSegments = 32;

// Windows-1252 codes 128..159 as Unicode; 0 where the code page has a hole.
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0};

// Outside 128..159 the code page agrees with Unicode, so 65 stays 65. Code 128 becomes 0x20AC and
// the hole at 129 becomes 0, which BuildGlyphLists turns into glyph 0.
uint32_t CodePointOf(int code) {
  if (code >= 128 && code < 160) return kCp1252High[code - 128];
  return static_cast<uint32_t>(code);
}

// Collects one glyph's contours in em units while FreeType walks the outline.
struct OutlineWalk {
  double unitsPerEm = 1;
  double flatness = kGlyphFlatness;
  std::vector<Contour> contours;
  double penX = 0, penY = 0;

  // Needs a contour to exist already. A point equal to the last one is dropped, since it would
  // make an edge of no length; the pen already stands there.
  void Add(double x, double y) {
    Contour& contour = contours.back();
    if (!contour.empty() && contour.back()[0] == x && contour.back()[1] == y) return;
    contour.push_back({x, y, 0});
    penX = x;
    penY = y;
  }
  double X(const FT_Vector* v) const { return static_cast<double>(v->x) / unitsPerEm; }
  double Y(const FT_Vector* v) const { return static_cast<double>(v->y) / unitsPerEm; }
};

// Cutting a curve into n equal steps divides its distance from the chords by n squared, hence the
// square root. A deviation of 0.03 at flatness 0.002 gives sqrt(15) = 3.87, so 4 chords, each
// within 0.03 / 16 = 0.0019. A straight, evenly spaced curve has deviation 0 and takes one chord.
// The flatness must be positive.
int SegmentsFor(double deviation, double flatness) {
  if (!(deviation > 0)) return 1;
  const double n = std::ceil(std::sqrt(deviation / flatness));
  return std::clamp(static_cast<int>(n), 1, kMaxCurveSegments);
}

// FreeType calls this at the start of each contour. A nonzero return from any of the four walk
// callbacks would stop the walk.
int MoveTo(const FT_Vector* to, void* user) {
  OutlineWalk& walk = *static_cast<OutlineWalk*>(user);
  walk.contours.emplace_back();
  walk.Add(walk.X(to), walk.Y(to));
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  OutlineWalk& walk = *static_cast<OutlineWalk*>(user);
  if (walk.contours.empty()) walk.contours.emplace_back();
  walk.Add(walk.X(to), walk.Y(to));
  return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  OutlineWalk& walk = *static_cast<OutlineWalk*>(user);
  if (walk.contours.empty()) walk.contours.emplace_back();
  // Copied before the loop because Add moves the pen with each point.
  const double x0 = walk.penX, y0 = walk.penY;
  const double x1 = walk.X(control), y1 = walk.Y(control);
  const double x2 = walk.X(to), y2 = walk.Y(to);
  // A quadratic strays from its chord by at most a quarter of this second difference, reached at t
  // = 0.5.
  const double deviation = 0.25 * std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2);
  const int n = SegmentsFor(deviation, walk.flatness);
  // Starts at 1 because the start point is already in the contour. The last step has t = 1 and u =
  // 0 exactly, so the curve ends on its given end point and the closing comparison in
  // TessellateContours can match.
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    walk.Add(u * u * x0 + 2 * u * t * x1 + t * t * x2, u * u * y0 + 2 * u * t * y1 + t * t * y2);
  }
  return 0;
}

int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to,
            void* user) {
  OutlineWalk& walk = *static_cast<OutlineWalk*>(user);
  if (walk.contours.empty()) walk.contours.emplace_back();
  const double x0 = walk.penX, y0 = walk.penY;
  const double x1 = walk.X(control1), y1 = walk.Y(control1);
  const double x2 = walk.X(control2), y2 = walk.Y(control2);
  const double x3 = walk.X(to), y3 = walk.Y(to);
  // An upper bound, not the exact distance: a cubic's second derivative is at most 6 times the
  // larger second difference, and the chord error at most an eighth of that, giving 0.75.
  const double deviation =
      0.75 * std::max(std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2),
                      std::hypot(x1 - 2 * x2 + x3, y1 - 2 * y2 + y3));
  const int n = SegmentsFor(deviation, walk.flatness);
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    walk.Add(a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3);
  }
  return 0;
}

// Vertices the tessellator makes where contours cross; they must outlive the
// tessellation, and a deque keeps their addresses stable.
std::deque<Point>* combinedPoints = nullptr;

void TessBegin(GLenum type) { glBegin(type); }
void TessVertex(void* data) { glVertex3dv(static_cast<const GLdouble*>(data)); }
void TessEnd() { glEnd(); }
void TessEdgeFlag(GLboolean) {}
// Only the position is kept; the neighbouring vertices and their weights don't matter because a
// vertex here carries nothing else.
void TessCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out) {
  combinedPoints->push_back({coords[0], coords[1], coords[2]});
  *out = combinedPoints->back().data();
}

// Emits the filled glyph into the list being compiled.
void TessellateContours(GLUtesselator* tess, std::vector<Contour>& contours) {
  std::deque<Point> combined;
  combinedPoints = &combined;
  gluTessBeginPolygon(tess, nullptr);
  for (Contour& contour : contours) {
    // The outline closes itself; a repeated first point would be a zero edge.
    if (contour.size() > 1 && contour.front() == contour.back()) contour.pop_back();
    // Fewer than three points enclose no area.
    if (contour.size() < 3) continue;
    gluTessBeginContour(tess);
    // GLU keeps these addresses until gluTessEndPolygon, so no contour may grow or shrink once its
    // points are handed over.
    for (Point& point : contour) gluTessVertex(tess, point.data(), point.data());
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  combinedPoints = nullptr;
}

GLUtesselator* NewTessellator() {
  GLUtesselator* tess = gluNewTess();
  if (!tess) return nullptr;
  using Callback = void (*)();
  gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<Callback>(TessBegin));
  gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<Callback>(TessVertex));
  gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<Callback>(TessEnd));
  gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<Callback>(TessCombine));
  // With an edge-flag callback the tessellator emits plain triangles only:
  // one primitive type per list, which Mesa's list compiler handles in every
  // render mode (mixed fans and strips come back wrong from GL feedback).
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<Callback>(TessEdgeFlag));
  // Overlapping contours wound the same way merge into one filled shape, while a contour wound the
  // other way, such as the inside of an "O", brings the count to 0 and stays a hole.
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  // Giving the normal spares GLU from working out the plane and makes the triangles face +z.
  gluTessNormal(tess, 0, 0, 1);
  return tess;
}

// Loads one glyph unscaled; false when the face cannot give its outline.
bool LoadOutline(FT_Face face, FT_UInt glyphIndex) {
  // Unscaled loading leaves coordinates in font units, so no character size has to be set; callers
  // divide by units_per_EM.
  if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING))
    return false;
  return face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

// A face we can build from: scalable, with a Unicode map and a loadable "A".
FT_Face OpenUsableFace(FT_Library library, const char* path) {
  // The kind is checked before FreeType opens the path, so a FIFO cannot stall the program. The
  // empty name FallbackFontFile may return also ends here.
  if (!path || !*path || KindOfFile(path) != FileKind::Regular) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path, 0, &face)) return nullptr;
  // The order matters: the Unicode map must be selected before "A" is looked up, and it stays
  // selected for BuildGlyphLists. The units_per_EM test protects later divisions.
  const bool usable = FT_IS_SCALABLE(face) && face->units_per_EM > 0 &&
                      FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0 &&
                      FT_Get_Char_Index(face, 'A') != 0 &&
                      LoadOutline(face, FT_Get_Char_Index(face, 'A'));
  if (usable) return face;
  FT_Done_Face(face);
  return nullptr;
}

// The control box also encloses off-curve control points, so it can be larger than the ink. A
// glyph without points, such as a space, gets a zero box but keeps its advance.
void FillMetrics(FT_Face face, GlyphMetrics& metrics) {
  const double em = face->units_per_EM;
  FT_BBox box;
  FT_Outline_Get_CBox(&face->glyph->outline, &box);
  const bool inked = face->glyph->outline.n_points > 0;
  metrics.gmfBlackBoxX = inked ? static_cast<float>((box.xMax - box.xMin) / em) : 0;
  metrics.gmfBlackBoxY = inked ? static_cast<float>((box.yMax - box.yMin) / em) : 0;
  metrics.gmfptGlyphOriginX = inked ? static_cast<float>(box.xMin / em) : 0;
  metrics.gmfptGlyphOriginY = inked ? static_cast<float>(box.yMax / em) : 0;
  metrics.gmfCellIncX = static_cast<float>(face->glyph->advance.x / em);
  metrics.gmfCellIncY = static_cast<float>(face->glyph->advance.y / em);
}

// Compiles the lists of one character code, one for each flatness, 256 lists
// apart from listBase + code; the glyph is loaded and measured once. Metrics
// stay zero when it cannot be loaded.
void BuildGlyphLists(FT_Face face, GLUtesselator* tess, int code, uint32_t listBase,
                     std::initializer_list<double> flatnesses, GlyphMetrics& metrics) {
  metrics = GlyphMetrics{};
  const uint32_t codePoint = CodePointOf(code);
  // Index 0 is the face's missing-glyph shape, so holes and characters the face lacks draw that
  // shape and advance by its width.
  const FT_UInt glyphIndex = codePoint ? FT_Get_Char_Index(face, codePoint) : 0;
  const bool loaded = LoadOutline(face, glyphIndex);
  if (loaded) FillMetrics(face, metrics);
  // With listBase 1000, code 65 and two flatnesses, the lists are 1065 and 1321.
  GLuint list = listBase + code;
  for (double flatness : flatnesses) {
    OutlineWalk walk;
    walk.unitsPerEm = face->units_per_EM;
    walk.flatness = flatness > 0 ? flatness : kGlyphFlatness;
    if (loaded) {
      FT_Outline_Funcs funcs = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
      // A walk that fails part way is discarded whole; the list then draws nothing but still
      // advances.
      if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &walk)) walk.contours.clear();
    }
    glNewList(list, GL_COMPILE);
    glNormal3f(0, 0, 1);
    if (!walk.contours.empty()) TessellateContours(tess, walk.contours);
    glTranslatef(metrics.gmfCellIncX, 0, 0);
    glEndList();
    list += 256;
  }
}

// Compiling a name again replaces its list, so these empty ones remain only where BuildGlyphLists
// never gets to.
void BuildEmptyLists(uint32_t listBase, size_t sets, GlyphMetrics metrics[256]) {
  for (int code = 0; code < 256; ++code) metrics[code] = GlyphMetrics{};
  for (uint32_t list = listBase; list < listBase + 256 * sets; ++list) {
    glNewList(list, GL_COMPILE);
    glEndList();
  }
}

}  // namespace

bool BuildOutlineGlyphs(const char* fontFile, uint32_t listBase, GlyphMetrics metrics[256],
                        std::initializer_list<double> flatnesses) {
  BuildEmptyLists(listBase, flatnesses.size(), metrics);
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) return false;
  FT_Face face = OpenUsableFace(library, fontFile);
  if (!face) face = OpenUsableFace(library, FallbackFontFile().c_str());
  GLUtesselator* tess = face ? NewTessellator() : nullptr;
  if (tess) {
    for (int code = 0; code < 255; ++code)
      BuildGlyphLists(face, tess, code, listBase, flatnesses, metrics[code]);
    gluDeleteTess(tess);
  }
  const bool built = tess != nullptr;
  // The face goes before the library, because FT_Done_FreeType destroys any face still open.
  if (face) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return built;
}

bool IsUsableOutlineFont(const char* fontFile) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) return false;
  FT_Face face = OpenUsableFace(library, fontFile);
  if (face) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return face != nullptr;
}
