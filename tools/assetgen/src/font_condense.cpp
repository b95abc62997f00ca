/*
 * Splits an sfnt file into tables, squeezes the outlines in x and packs the tables again.
 * CondenseTrueType drives it: ReadFont fills the table map, CondenseGlyphs decodes and scales the
 * outlines, WriteGlyphs encodes them again, and WriteFont lays out the file with new checksums.
 * The metrics and headers are updated in between, because they take side bearings and extents from
 * the new glyph boxes. Damage found while reading ends the work with an empty result, not a partly
 * built font.
 */
#include "font_condense.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;
using Tag = std::array<char, 4>;

// Big-endian reads that fail instead of running off the end.
struct Reader {
  const uint8_t* data = nullptr;
  size_t size = 0;

  // Comparing n with size - at avoids the sum at + n, which could overflow. The reads below test
  // nothing, so a caller needs Has or a size check of its own first.
  bool Has(size_t at, size_t n) const { return at <= size && n <= size - at; }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(data[at] << 8 | data[at + 1]); }
  int16_t I16(size_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(size_t at) const { return static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2); }
};

void PutU16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}
// Keeps the low 16 bits, so a value outside -32768..32767 wraps; ClampI16 is there to saturate
// instead.
void PutI16(Bytes& b, int v) { PutU16(b, static_cast<uint16_t>(static_cast<int16_t>(v))); }
void PutU32(Bytes& b, uint32_t v) {
  PutU16(b, static_cast<uint16_t>(v >> 16));
  PutU16(b, static_cast<uint16_t>(v));
}
void SetU16(Bytes& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v >> 8);
  b[at + 1] = static_cast<uint8_t>(v);
}
void SetI16(Bytes& b, size_t at, int v) { SetU16(b, at, static_cast<uint16_t>(static_cast<int16_t>(v))); }
void SetU32(Bytes& b, size_t at, uint32_t v) {
  SetU16(b, at, static_cast<uint16_t>(v >> 16));
  SetU16(b, at + 2, static_cast<uint16_t>(v));
}
int16_t GetI16(const Bytes& b, size_t at) { return static_cast<int16_t>(b[at] << 8 | b[at + 1]); }
uint16_t GetU16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] << 8 | b[at + 1]); }

int ClampI16(long v) { return static_cast<int>(std::clamp<long>(v, INT16_MIN, INT16_MAX)); }

struct Font {
  std::map<Tag, Bytes> tables;  // ordered by tag, as the directory must be
  uint32_t version = 0;
};

Tag MakeTag(const char* s) { return {s[0], s[1], s[2], s[3]}; }

std::optional<Font> ReadFont(const Bytes& file) {
  const Reader in{file.data(), file.size()};
  if (!in.Has(0, 12)) return std::nullopt;
  Font font;
  font.version = in.U32(0);
  // Two version words are accepted, and the one found is written back unchanged by WriteFont.
  if (font.version != 0x00010000u && font.version != 0x74727565u) return std::nullopt;
  const uint16_t count = in.U16(4);
  if (!in.Has(12, 16u * count)) return std::nullopt;
  for (uint16_t i = 0; i < count; ++i) {
    const size_t entry = 12 + 16u * i;
    Tag tag;
    std::memcpy(tag.data(), file.data() + entry, 4);
    const uint32_t offset = in.U32(entry + 8), length = in.U32(entry + 12);
    // A repeated tag is refused because the map can hold only one table for it. The checksum at
    // entry + 4 is not read; WriteFont works out new ones.
    if (!in.Has(offset, length) || font.tables.count(tag)) return std::nullopt;
    font.tables[tag] = Bytes(file.begin() + offset, file.begin() + offset + length);
  }
  return font;
}

struct Point {
  int x, y;
  uint8_t flags;  // on-curve and overlap bits as read
};

// A simple glyph taken apart. Coordinates are absolute.
struct SimpleGlyph {
  // Index of each contour's last point, strictly rising, so the last entry plus one is the number
  // of points.
  std::vector<uint16_t> endPoints;
  std::vector<Point> points;
};

// The two "same" bits have a double meaning: with the short bit they give the sign of a one-byte
// delta, without it they say the delta is 0. Only the kept bits belong to the point;
// WriteSimpleGlyph chooses the others anew.
constexpr uint8_t kOnCurve = 0x01, kXShort = 0x02, kYShort = 0x04, kRepeat = 0x08,
                  kXSame = 0x10, kYSame = 0x20, kKeptFlagBits = 0x41;

// One axis of the delta-encoded coordinates.
bool ReadCoordinates(const Reader& in, size_t& at, std::vector<Point>& points,
                     const std::vector<uint8_t>& flags, uint8_t shortBit, uint8_t sameBit,
                     bool isX) {
  int value = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    int delta = 0;
    // A short delta is a magnitude whose sign sits in the flag: byte 5 means +5 with sameBit and
    // -5 without it. With neither bit set, two signed bytes follow; with sameBit alone, nothing is
    // read and the value repeats.
    if (flags[i] & shortBit) {
      if (!in.Has(at, 1)) return false;
      delta = (flags[i] & sameBit) ? in.data[at] : -in.data[at];
      at += 1;
    } else if (!(flags[i] & sameBit)) {
      if (!in.Has(at, 2)) return false;
      delta = in.I16(at);
      at += 2;
    }
    value += delta;
    (isX ? points[i].x : points[i].y) = value;
  }
  return true;
}

std::optional<SimpleGlyph> ReadSimpleGlyph(const Reader& in, int contours) {
  SimpleGlyph glyph;
  size_t at = 10;
  // The extra 2 bytes are the instruction length after the end points, which is read below without
  // another check.
  if (!in.Has(at, 2u * contours + 2)) return std::nullopt;
  for (int c = 0; c < contours; ++c, at += 2) {
    const uint16_t end = in.U16(at);
    // The last end point sizes the point list, so a falling one would leave earlier contours
    // pointing outside it.
    if (!glyph.endPoints.empty() && end <= glyph.endPoints.back()) return std::nullopt;
    glyph.endPoints.push_back(end);
  }
  const uint16_t instructionLength = in.U16(at);
  // Instructions are stepped over, not kept. If their length leads past the end of the data, the
  // next flag read fails in Has.
  at += 2 + instructionLength;
  const size_t count = contours ? glyph.endPoints.back() + 1u : 0;
  std::vector<uint8_t> flags;
  while (flags.size() < count) {
    if (!in.Has(at, 1)) return std::nullopt;
    const uint8_t flag = in.data[at++];
    size_t repeat = 1;
    if (flag & kRepeat) {
      if (!in.Has(at, 1)) return std::nullopt;
      repeat += in.data[at++];
    }
    // A repeat may not spill past the last point: with 8 of 10 flags read, a repeat byte of 2
    // stands for 3 flags and is refused.
    if (flags.size() + repeat > count) return std::nullopt;
    flags.insert(flags.end(), repeat, flag);
  }
  glyph.points.resize(count);
  for (size_t i = 0; i < count; ++i) glyph.points[i].flags = flags[i] & kKeptFlagBits;
  // All x bytes come before all y bytes, and at runs on from the first call into the second, so
  // this order is fixed.
  if (!ReadCoordinates(in, at, glyph.points, flags, kXShort, kXSame, true) ||
      !ReadCoordinates(in, at, glyph.points, flags, kYShort, kYSame, false))
    return std::nullopt;
  return glyph;
}

// The flag bits and bytes of one coordinate delta; deltas of 0 take no bytes.
uint8_t EncodeDelta(int delta, uint8_t shortBit, uint8_t sameBit, Bytes& out) {
  if (delta == 0) return sameBit;
  // Delta -5 stores byte 5 and returns shortBit alone, +5 returns both bits, and 300 takes two
  // bytes and returns no bits.
  if (delta >= -255 && delta <= 255) {
    out.push_back(static_cast<uint8_t>(std::abs(delta)));
    return static_cast<uint8_t>(shortBit | (delta > 0 ? sameBit : 0));
  }
  PutI16(out, delta);
  return 0;
}

struct Box {
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

Box BoxOf(const std::vector<Point>& points) {
  // Starts inside out so that the first point sets all four sides. With no points these limits are
  // never returned; the box is all zeros.
  Box box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const Point& p : points) {
    box.xMin = std::min(box.xMin, p.x);
    box.xMax = std::max(box.xMax, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.yMax = std::max(box.yMax, p.y);
  }
  return points.empty() ? Box{} : box;
}

void PutBox(Bytes& out, const Box& box) {
  PutI16(out, box.xMin);
  PutI16(out, box.yMin);
  PutI16(out, box.xMax);
  PutI16(out, box.yMax);
}

// Without instructions; runs of equal flags are folded with the repeat bit.
Bytes WriteSimpleGlyph(const SimpleGlyph& glyph) {
  Bytes out;
  PutI16(out, static_cast<int>(glyph.endPoints.size()));
  PutBox(out, BoxOf(glyph.points));
  for (uint16_t end : glyph.endPoints) PutU16(out, end);
  // Instruction length; the field has to be present even though no instructions follow.
  PutU16(out, 0);
  std::vector<uint8_t> flags;
  Bytes xs, ys;
  int lastX = 0, lastY = 0;
  for (const Point& p : glyph.points) {
    uint8_t flag = p.flags;
    // Deltas are taken between the rounded absolute points, starting from 0, 0. The flags are
    // collected first because a run can only be folded once its neighbours are known.
    flag |= EncodeDelta(p.x - lastX, kXShort, kXSame, xs);
    flag |= EncodeDelta(p.y - lastY, kYShort, kYSame, ys);
    flags.push_back(flag);
    lastX = p.x;
    lastY = p.y;
  }
  for (size_t i = 0; i < flags.size();) {
    // A run stops at 256, the flag itself plus the 255 repeats one byte can count. Five equal
    // flags are written as the flag with kRepeat, then 4.
    size_t run = 1;
    while (i + run < flags.size() && flags[i + run] == flags[i] && run < 256) ++run;
    if (run > 1) {
      out.push_back(flags[i] | kRepeat);
      out.push_back(static_cast<uint8_t>(run - 1));
    } else {
      out.push_back(flags[i]);
    }
    i += run;
  }
  out.insert(out.end(), xs.begin(), xs.end());
  out.insert(out.end(), ys.begin(), ys.end());
  return out;
}

constexpr uint16_t kArgsAreWords = 0x0001, kArgsAreXY = 0x0002, kHasScale = 0x0008,
                   kMoreComponents = 0x0020, kHasXYScale = 0x0040, kHasTwoByTwo = 0x0080,
                   kHasInstructions = 0x0100;

struct Component {
  uint16_t flags = 0, glyphIndex = 0;
  // x and y offsets when kArgsAreXY is set; otherwise point numbers, arg1 in the glyph assembled
  // so far and arg2 in the component.
  int arg1 = 0, arg2 = 0;
  std::vector<int> transform;  // F2Dot14: none, {s}, {sx, sy} or {xx, xy, yx, yy}
};

std::optional<std::vector<Component>> ReadComponents(const Reader& in) {
  std::vector<Component> components;
  size_t at = 10;
  // Seeded so that the loop runs once; after that each component's own flags say whether another
  // follows.
  uint16_t flags = kMoreComponents;
  while (flags & kMoreComponents) {
    if (!in.Has(at, 4)) return std::nullopt;
    Component c;
    flags = c.flags = in.U16(at);
    c.glyphIndex = in.U16(at + 2);
    at += 4;
    const bool words = flags & kArgsAreWords, xy = flags & kArgsAreXY;
    if (!in.Has(at, words ? 4 : 2)) return std::nullopt;
    if (words) {
      // Offsets are signed and point numbers are not: the single byte 0xF0 is -16 as an offset but
      // 240 as a point number.
      c.arg1 = xy ? in.I16(at) : in.U16(at);
      c.arg2 = xy ? in.I16(at + 2) : in.U16(at + 2);
    } else {
      c.arg1 = xy ? static_cast<int8_t>(in.data[at]) : in.data[at];
      c.arg2 = xy ? static_cast<int8_t>(in.data[at + 1]) : in.data[at + 1];
    }
    at += words ? 4 : 2;
    const int terms = (flags & kHasTwoByTwo) ? 4 : (flags & kHasXYScale) ? 2 : (flags & kHasScale) ? 1 : 0;
    if (!in.Has(at, 2u * terms)) return std::nullopt;
    for (int t = 0; t < terms; ++t, at += 2) c.transform.push_back(in.I16(at));
    components.push_back(c);
  }
  return components;
}

// F2Dot14 holds -2 to just under 2 in steps of 1/16384. Dividing by a factor below 1 can push a
// term beyond that, so it stops at the limit.
int ClampF2Dot14(double v) { return static_cast<int>(std::clamp(std::lround(v), -32768L, 32767L)); }

// The squeeze S = diag(f, 1) moves to the outside: S(Ap + o) = A'(Sp) + So,
// so A' = S A S^-1 and the offset's x is scaled. Point-matched components
// need nothing; their anchors move with the points.
void CondenseComponent(Component& c, double factor) {
  if (c.flags & kArgsAreXY) c.arg1 = static_cast<int>(std::lround(c.arg1 * factor));
  // A transform of one or two terms is diagonal, so S and its inverse cancel and it stays as it
  // is. With factor 0.5, {16384, 8192, 8192, 16384} becomes {16384, 16384, 4096, 16384}.
  if (c.transform.size() == 4) {
    c.transform[2] = ClampF2Dot14(c.transform[2] * factor);  // y's share of x
    c.transform[1] = ClampF2Dot14(c.transform[1] / factor);  // x's share of y
  }
}

Bytes WriteComposite(std::vector<Component> components, const Box& box) {
  Bytes out;
  // A negative contour count marks a composite, the same test CondenseGlyphs uses.
  PutI16(out, -1);
  PutBox(out, box);
  for (Component& c : components) {
    const bool xy = c.flags & kArgsAreXY;
    // The argument size is chosen again because a squeeze can bring an offset into byte range: x =
    // 200 at 0.55 is 110 and fits, provided y does too.
    const bool fitsBytes = xy ? (c.arg1 >= -128 && c.arg1 <= 127 && c.arg2 >= -128 && c.arg2 <= 127)
                              : (c.arg1 <= 255 && c.arg2 <= 255);
    // kMoreComponents passes through unchanged, so the list must keep its order and length or the
    // chain would end in the wrong place.
    uint16_t flags = static_cast<uint16_t>(c.flags & ~(kArgsAreWords | kHasInstructions));
    if (!fitsBytes) flags |= kArgsAreWords;
    PutU16(out, flags);
    PutU16(out, c.glyphIndex);
    if (fitsBytes) {
      out.push_back(static_cast<uint8_t>(c.arg1));
      out.push_back(static_cast<uint8_t>(c.arg2));
    } else {
      PutI16(out, ClampI16(c.arg1));
      PutI16(out, ClampI16(c.arg2));
    }
    for (int t : c.transform) PutI16(out, t);
  }
  return out;
}

// The glyphs of the rewritten font, kept apart so composites can be measured.
struct Glyph {
  // Decides whether simple or components is filled. An empty glyph keeps all the defaults.
  bool composite = false;
  SimpleGlyph simple;
  std::vector<Component> components;
  Box box;
  bool inked = false;  // has points once composites are resolved
};

// The points of a glyph as drawn, components placed; false on a cycle, a
// missing component or a point number that does not exist.
bool ResolvePoints(const std::vector<Glyph>& glyphs, uint16_t index, int depth,
                   std::vector<std::array<double, 2>>& out) {
  // A cycle is not searched for; it runs into the depth limit. The outermost glyph has depth 0, so
  // 17 nested levels still pass.
  if (index >= glyphs.size() || depth > 16) return false;
  const Glyph& g = glyphs[index];
  if (!g.composite) {
    for (const Point& p : g.simple.points) out.push_back({double(p.x), double(p.y)});
    return true;
  }
  for (const Component& c : g.components) {
    // The component is resolved into its own list, so that its point numbers start at 0 for the
    // matching below.
    std::vector<std::array<double, 2>> part;
    if (!ResolvePoints(glyphs, c.glyphIndex, depth + 1, part)) return false;
    double xx = 1, xy = 0, yx = 0, yy = 1;
    if (c.transform.size() == 1) xx = yy = c.transform[0] / 16384.0;
    if (c.transform.size() == 2) xx = c.transform[0] / 16384.0, yy = c.transform[1] / 16384.0;
    if (c.transform.size() == 4) {
      xx = c.transform[0] / 16384.0;
      xy = c.transform[1] / 16384.0;
      yx = c.transform[2] / 16384.0;
      yy = c.transform[3] / 16384.0;
    }
    // Both new coordinates are computed from the old pair before it is replaced, so y does not see
    // the transformed x.
    for (auto& p : part) p = {xx * p[0] + yx * p[1], xy * p[0] + yy * p[1]};
    double dx = c.arg1, dy = c.arg2;
    if (!(c.flags & kArgsAreXY)) {
      // The parent number counts the points already placed by earlier components, the child number
      // those of this one after its transform. Parent (100, 50) and child (30, 20) give the offset
      // (70, 30).
      const size_t parent = static_cast<size_t>(c.arg1), child = static_cast<size_t>(c.arg2);
      if (parent >= out.size() || child >= part.size()) return false;
      dx = out[parent][0] - part[child][0];
      dy = out[parent][1] - part[child][1];
    }
    for (auto& p : part) out.push_back({p[0] + dx, p[1] + dy});
  }
  return true;
}

bool MeasureComposite(const std::vector<Glyph>& glyphs, uint16_t index, Box& box, bool& inked) {
  std::vector<std::array<double, 2>> points;
  if (!ResolvePoints(glyphs, index, 0, points)) return false;
  inked = !points.empty();
  // A composite made only of empty glyphs is valid; its box keeps the zeros it came with.
  if (!inked) return true;
  double xMin = points[0][0], xMax = xMin, yMin = points[0][1], yMax = yMin;
  for (const auto& p : points) {
    xMin = std::min(xMin, p[0]);
    xMax = std::max(xMax, p[0]);
    yMin = std::min(yMin, p[1]);
    yMax = std::max(yMax, p[1]);
  }
  // Rounding outward keeps fractional points inside the box: x from 10.4 to 20.2 gives 10 to 21.
  box = {ClampI16(std::lround(std::floor(xMin))), ClampI16(std::lround(std::floor(yMin))),
         ClampI16(std::lround(std::ceil(xMax))), ClampI16(std::lround(std::ceil(yMax)))};
  return true;
}

// Reads and narrows every glyph; empty on damaged glyph data.
std::optional<std::vector<Glyph>> CondenseGlyphs(const Bytes& glyf, const std::vector<uint32_t>& loca,
                                                 double factor) {
  std::vector<Glyph> glyphs(loca.size() - 1);
  for (size_t i = 0; i + 1 < loca.size(); ++i) {
    // Offsets must not fall, or the length computed below would wrap around. Two equal offsets
    // mean a glyph without data.
    if (loca[i] > loca[i + 1] || loca[i + 1] > glyf.size()) return std::nullopt;
    if (loca[i] == loca[i + 1]) continue;
    const Reader in{glyf.data() + loca[i], loca[i + 1] - loca[i]};
    if (!in.Has(0, 10)) return std::nullopt;
    const int contours = in.I16(0);
    Glyph& g = glyphs[i];
    if (contours >= 0) {
      auto simple = ReadSimpleGlyph(in, contours);
      if (!simple) return std::nullopt;
      // Scaling absolute positions keeps rounding errors from adding up: three steps of 1 at 0.55
      // would each round to 1 and end at 3, whereas position 3 gives 2.
      for (Point& p : simple->points) p.x = ClampI16(std::lround(p.x * factor));
      g.simple = std::move(*simple);
      g.box = BoxOf(g.simple.points);
      g.inked = !g.simple.points.empty();
    } else {
      auto components = ReadComponents(in);
      if (!components) return std::nullopt;
      for (Component& c : *components) CondenseComponent(c, factor);
      g.composite = true;
      g.components = std::move(*components);
    }
  }
  // Composites wait for a second pass because a component may refer to a glyph further on. By now
  // all glyphs are narrowed, so the boxes describe the new shapes.
  for (size_t i = 0; i < glyphs.size(); ++i)
    if (glyphs[i].composite &&
        !MeasureComposite(glyphs, static_cast<uint16_t>(i), glyphs[i].box, glyphs[i].inked))
      return std::nullopt;
  return glyphs;
}

std::optional<std::vector<uint32_t>> ReadLoca(const Bytes& loca, bool longFormat, size_t glyphCount) {
  const size_t entry = longFormat ? 4 : 2;
  if (loca.size() < entry * (glyphCount + 1)) return std::nullopt;
  const Reader in{loca.data(), loca.size()};
  std::vector<uint32_t> offsets;
  // One offset more than there are glyphs, since the last one marks where the final glyph ends. A
  // short entry holds half the offset: 100 means byte 200.
  for (size_t i = 0; i <= glyphCount; ++i)
    offsets.push_back(longFormat ? in.U32(i * 4) : 2u * in.U16(i * 2));
  return offsets;
}

// glyf with each glyph padded to 4 bytes, and its loca in the smaller format
// that can hold it.
void WriteGlyphs(const std::vector<Glyph>& glyphs, Bytes& glyf, Bytes& loca, bool& longFormat) {
  std::vector<uint32_t> offsets;
  for (const Glyph& g : glyphs) {
    offsets.push_back(static_cast<uint32_t>(glyf.size()));
    // The offset is recorded before the skip, so an empty glyph shares it with its successor and
    // reads back as empty.
    if (!g.composite && g.simple.endPoints.empty()) continue;
    const Bytes data = g.composite ? WriteComposite(g.components, g.box) : WriteSimpleGlyph(g.simple);
    glyf.insert(glyf.end(), data.begin(), data.end());
    while (glyf.size() % 4) glyf.push_back(0);
  }
  offsets.push_back(static_cast<uint32_t>(glyf.size()));
  // 0x1FFFE is twice 65535, the furthest a short entry reaches. The padding keeps every offset
  // even, so halving loses nothing.
  longFormat = glyf.size() > 0x1FFFEu;
  for (uint32_t o : offsets) longFormat ? PutU32(loca, o) : PutU16(loca, static_cast<uint16_t>(o / 2));
}

struct Metric {
  int advance, lsb;
};

// hmtx with scaled advances and, for inked glyphs, the new left edge as the
// side bearing (the face declares lsb == xMin).
Bytes WriteMetrics(const Bytes& hmtx, size_t longCount, const std::vector<Glyph>& glyphs,
                   double factor, std::vector<Metric>& metrics) {
  const Reader in{hmtx.data(), hmtx.size()};
  Bytes out;
  // Kept outside the loop because glyphs from longCount on store only a side bearing and share the
  // last advance read.
  int advance = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    int lsb;
    if (i < longCount) {
      advance = static_cast<int>(std::lround(in.U16(4 * i) * factor));
      lsb = in.I16(4 * i + 2);
    } else {
      // The bare side bearings follow the 4-byte pairs: with longCount 3, glyph 5 has its own at 4
      // * 3 + 2 * 2 = 16.
      lsb = in.I16(4 * longCount + 2 * (i - longCount));
    }
    lsb = glyphs[i].inked ? glyphs[i].box.xMin : ClampI16(std::lround(lsb * factor));
    metrics.push_back({advance, lsb});
    if (i < longCount) PutU16(out, static_cast<uint16_t>(advance));
    PutI16(out, lsb);
  }
  return out;
}

void UpdateHorizontalHeader(Bytes& hhea, const std::vector<Glyph>& glyphs,
                            const std::vector<Metric>& metrics, double factor) {
  int maxAdvance = 0, minLsb = INT_MAX, minRsb = INT_MAX, maxExtent = INT_MIN;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    maxAdvance = std::max(maxAdvance, metrics[i].advance);
    // Glyphs without ink, such as a space, count towards the widest advance but must not affect
    // the bearings and the extent.
    if (!glyphs[i].inked) continue;
    const int width = glyphs[i].box.xMax - glyphs[i].box.xMin;
    minLsb = std::min(minLsb, metrics[i].lsb);
    // What is left of the advance after the left bearing and the ink: 600 - 50 - 500 leaves 50.
    minRsb = std::min(minRsb, metrics[i].advance - metrics[i].lsb - width);
    maxExtent = std::max(maxExtent, metrics[i].lsb + width);
  }
  // With no inked glyph the starting limits would otherwise be clamped and stored as real values.
  if (minLsb == INT_MAX) minLsb = minRsb = maxExtent = 0;
  SetU16(hhea, 10, static_cast<uint16_t>(maxAdvance));
  SetI16(hhea, 12, ClampI16(minLsb));
  SetI16(hhea, 14, ClampI16(minRsb));
  SetI16(hhea, 16, ClampI16(maxExtent));
  SetI16(hhea, 22, ClampI16(std::lround(GetI16(hhea, 22) * factor)));  // caret offset
}

void UpdateHead(Bytes& head, const std::vector<Glyph>& glyphs, bool longLoca) {
  int xMin = INT_MAX, xMax = INT_MIN;
  for (const Glyph& g : glyphs)
    if (g.inked) {
      xMin = std::min(xMin, g.box.xMin);
      xMax = std::max(xMax, g.box.xMax);
    }
  if (xMin == INT_MAX) xMin = xMax = 0;
  // Has to be 0 while WriteFont sums the table and the file, or the old value would go into both
  // checksums.
  SetU32(head, 8, 0);  // checkSumAdjustment, filled in last
  SetI16(head, 36, xMin);
  SetI16(head, 40, xMax);
  // Readers take the entry size of loca from here, so it must agree with the format WriteGlyphs
  // chose.
  SetI16(head, 50, longLoca ? 1 : 0);
}

// With the hinting gone nothing needs interpreter storage; the outline
// limits are unchanged by a squeeze.
void UpdateMaxProfile(Bytes& maxp) {
  // The shorter form of the table ends after the glyph count and has none of these fields.
  if (maxp.size() < 32 || GetU16(maxp, 0) != 1) return;
  SetU16(maxp, 14, 1);  // zones: the glyph zone only
  // The component limits at 28 and 30 stay, because composites keep their structure.
  for (size_t at = 16; at <= 26; at += 2) SetU16(maxp, at, 0);
}

// Average width, the sub- and superscript widths and offsets, and the width
// class nearest to the new proportion.
void UpdateOs2(Bytes& os2, double factor) {
  if (os2.size() < 26) return;
  // The fields skipped between 10 and 22 are the matching y sizes and offsets, which a squeeze in
  // x leaves alone.
  for (size_t at : {2, 10, 14, 18, 22}) SetI16(os2, at, ClampI16(std::lround(GetI16(os2, at) * factor)));
  // Held to 1..9 so that it can index the table below.
  const int oldClass = std::clamp<int>(GetU16(os2, 6), 1, 9);
  constexpr double kPercent[9] = {50, 62.5, 75, 87.5, 100, 112.5, 125, 150, 200};
  const double wanted = kPercent[oldClass - 1] * factor;
  int best = 1;
  // Class 5 at 0.55 wants 55 percent, which is 5 away from class 1 and 7.5 from class 2, so class
  // 1 is stored. On a tie the narrower class stays.
  for (int c = 1; c <= 9; ++c)
    if (std::abs(kPercent[c - 1] - wanted) < std::abs(kPercent[best - 1] - wanted)) best = c;
  SetU16(os2, 6, static_cast<uint16_t>(best));
}

// The family, full, unique and PostScript names; a narrowed face must not
// pass for the original.
std::optional<std::string> NewName(uint16_t nameId) {
  switch (nameId) {
    case 1:
    case 16: return "Quorvex30";
    case 3:
    case 4: return "Quorvex30 Bold";
    case 6: return "Quorvex30-Bold";
    default: return std::nullopt;
  }
}

Bytes EncodeName(const std::string& text, uint16_t platform) {
  Bytes out;
  for (char ch : text) {
    if (platform == 0 || platform == 3) out.push_back(0);  // UTF-16BE, ASCII only
    out.push_back(static_cast<uint8_t>(ch));
  }
  return out;
}

// Format 0 only; anything else is kept as it was.
Bytes RenameFace(const Bytes& name) {
  const Reader in{name.data(), name.size()};
  if (!in.Has(0, 6) || in.U16(0) != 0) return name;
  const uint16_t count = in.U16(2), stringsAt = in.U16(4);
  if (!in.Has(6, 12u * count)) return name;
  Bytes records, strings;
  PutU16(records, 0);
  PutU16(records, count);
  // The strings begin straight after the records of 12 bytes each; string offsets count from
  // there.
  PutU16(records, static_cast<uint16_t>(6 + 12 * count));
  for (uint16_t i = 0; i < count; ++i) {
    const size_t r = 6 + 12u * i;
    const uint16_t platform = in.U16(r), nameId = in.U16(r + 6);
    const uint16_t length = in.U16(r + 8), offset = in.U16(r + 10);
    if (!in.Has(size_t{stringsAt} + offset, length)) return name;
    Bytes text(name.begin() + stringsAt + offset, name.begin() + stringsAt + offset + length);
    if (auto replacement = NewName(nameId); replacement && (platform == 1 || platform == 3))
      text = EncodeName(*replacement, platform);
    // Offsets within the string area are 16 bits wide. Records that shared a string each get a
    // copy of their own, so the area can outgrow that even with short names; the table is then
    // kept as it was.
    if (strings.size() + text.size() > 0xFFFF) return name;
    for (size_t at = 0; at < 8; at += 2) PutU16(records, in.U16(r + at));  // ids and language
    PutU16(records, static_cast<uint16_t>(text.size()));
    PutU16(records, static_cast<uint16_t>(strings.size()));
    strings.insert(strings.end(), text.begin(), text.end());
  }
  records.insert(records.end(), strings.begin(), strings.end());
  return records;
}

uint32_t Checksum(const Bytes& data) {
  uint32_t sum = 0;
  for (size_t i = 0; i < data.size(); i += 4) {
    uint32_t word = 0;
    // Bytes missing from the last word count as 0, so the sum is the same as for the padded table.
    // The addition wraps modulo 2^32.
    for (size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < data.size() ? data[i + k] : 0);
    sum += word;
  }
  return sum;
}

// The sfnt file: directory in tag order, tables 4-byte aligned in the same
// order, then the whole-file checksum folded into head.
Bytes WriteFont(const Font& font) {
  const uint16_t count = static_cast<uint16_t>(font.tables.size());
  // power becomes the largest power of two not above count. Ten tables give power 8 and log2 3, so
  // the three fields after the count are 128, 3 and 32.
  uint16_t power = 1, log2 = 0;
  while (power * 2 <= count) power *= 2, ++log2;
  Bytes out;
  PutU32(out, font.version);
  PutU16(out, count);
  PutU16(out, static_cast<uint16_t>(power * 16));
  PutU16(out, log2);
  PutU16(out, static_cast<uint16_t>(count * 16 - power * 16));
  uint32_t offset = 12 + 16u * count;
  for (const auto& [tag, data] : font.tables) {
    out.insert(out.end(), tag.begin(), tag.end());
    PutU32(out, Checksum(data));
    PutU32(out, offset);
    PutU32(out, static_cast<uint32_t>(data.size()));
    // The directory is written before the data, so offsets are predicted here; the second loop
    // must walk the same map and pad the same way. A table of 54 bytes advances the offset by 56.
    offset += static_cast<uint32_t>((data.size() + 3) & ~size_t{3});
  }
  // Relies on the caller having checked that head exists; left at 0, the adjustment below would
  // overwrite the directory.
  size_t headAt = 0;
  for (const auto& [tag, data] : font.tables) {
    if (tag == MakeTag("head")) headAt = out.size();
    out.insert(out.end(), data.begin(), data.end());
    while (out.size() % 4) out.push_back(0);
  }
  // The sum is taken while the field is still 0, so adding the difference makes the whole file sum
  // to 0xB1B0AFBA. The directory keeps head's checksum as computed with the zero.
  SetU32(out, headAt + 8, 0xB1B0AFBAu - Checksum(out));
  return out;
}

bool HasTables(const Font& font, std::initializer_list<const char*> tags) {
  for (const char* t : tags)
    if (!font.tables.count(MakeTag(t))) return false;
  return true;
}

}  // namespace

std::vector<uint8_t> CondenseTrueType(const std::vector<uint8_t>& file, double factor) {
  // Phrased as a negated range so that NaN is refused as well.
  if (!(factor >= 0.25 && factor <= 4)) return {};
  std::optional<Font> font = ReadFont(file);
  if (!font || !HasTables(*font, {"head", "hhea", "hmtx", "maxp", "loca", "glyf"})) return {};
  auto& tables = font->tables;
  Bytes& head = tables[MakeTag("head")];
  Bytes& hhea = tables[MakeTag("hhea")];
  Bytes& maxp = tables[MakeTag("maxp")];
  // These sizes cover the fixed offsets read and written from here on, such as 50 in head and 34
  // in hhea; the Update functions for both rely on it.
  if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6) return {};
  const size_t glyphCount = GetU16(maxp, 4);
  const size_t longMetrics = GetU16(hhea, 34);
  const Bytes& hmtx = tables[MakeTag("hmtx")];
  // WriteMetrics reads hmtx on the strength of this check. At least one full pair is needed, or
  // the later glyphs would have no advance to share.
  if (glyphCount == 0 || longMetrics == 0 || longMetrics > glyphCount ||
      hmtx.size() < 4 * longMetrics + 2 * (glyphCount - longMetrics))
    return {};
  const auto loca = ReadLoca(tables[MakeTag("loca")], GetI16(head, 50) != 0, glyphCount);
  if (!loca) return {};
  const auto glyphs = CondenseGlyphs(tables[MakeTag("glyf")], *loca, factor);
  if (!glyphs) return {};

  Bytes glyf, newLoca;
  bool longLoca = true;
  WriteGlyphs(*glyphs, glyf, newLoca, longLoca);
  std::vector<Metric> metrics;
  // hmtx refers to this same entry; the new table is built separately and replaces it only after
  // the last read. The call also fills metrics, which UpdateHorizontalHeader needs.
  tables[MakeTag("hmtx")] = WriteMetrics(hmtx, longMetrics, *glyphs, factor, metrics);
  tables[MakeTag("glyf")] = std::move(glyf);
  tables[MakeTag("loca")] = std::move(newLoca);
  UpdateHorizontalHeader(hhea, *glyphs, metrics, factor);
  UpdateHead(head, *glyphs, longLoca);
  UpdateMaxProfile(maxp);
  // Optional tables are tested first because operator[] would create an empty one, which WriteFont
  // would then list.
  if (tables.count(MakeTag("OS/2"))) UpdateOs2(tables[MakeTag("OS/2")], factor);
  if (tables.count(MakeTag("name"))) tables[MakeTag("name")] = RenameFace(tables[MakeTag("name")]);
  for (const char* dropped : {"fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX", "kern", "GPOS", "GDEF", "GSUB"})
    tables.erase(MakeTag(dropped));
  return WriteFont(*font);
}
