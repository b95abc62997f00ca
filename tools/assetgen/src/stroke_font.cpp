/*
 * Draws text as line segments, from glyphs defined as polylines in a box about 0.6 wide and 1 high
 * with y down. The table is built on first use and shared by later calls. DrawTextCentred finds
 * the top left corner with TextWidth and passes it to DrawText, which scales each glyph by the
 * text height, so width and advance have to agree.
 */
#include "stroke_font.h"

#include <cmath>
#include <map>

namespace {

using Stroke = std::vector<std::pair<float, float>>;
using Glyph = std::vector<Stroke>;

// Points on an elliptic arc in glyph units (y down); angles in degrees, 90 up.
void Arc(Stroke& s, float cx, float cy, float rx, float ry, float a0, float a1, int n = 16) {
  // Appends n + 1 points, both ends included, to whatever the stroke already holds, so an arc
  // joins the previous point by a straight line. Falling angles run clockwise on screen.
  for (int i = 0; i <= n; ++i) {
    float a = (a0 + (a1 - a0) * i / n) * kPi / 180;
    s.emplace_back(cx + rx * std::cos(a), cy - ry * std::sin(a));
  }
}

Stroke Ellipse(float cx, float cy, float rx, float ry) {
  Stroke s;
  Arc(s, cx, cy, rx, ry, 0, 360, 32);
  return s;
}

const std::map<char, Glyph>& Glyphs() {
  static const std::map<char, Glyph> glyphs = [] {
    std::map<char, Glyph> g;
    g['0'] = {Ellipse(0.3f, 0.5f, 0.27f, 0.47f)};
    // A copy, so '0' has to be defined first.
    g['O'] = g['0'];
    g['1'] = {{{0.12f, 0.2f}, {0.33f, 0.03f}, {0.33f, 0.97f}}, {{0.12f, 0.97f}, {0.52f, 0.97f}}};
    {
      Stroke s;
      // Runs from the upper left over the top to the lower right; the next point then makes the
      // diagonal down to the base.
      Arc(s, 0.3f, 0.28f, 0.26f, 0.25f, 160, -40);
      s.emplace_back(0.04f, 0.97f);
      s.emplace_back(0.58f, 0.97f);
      g['2'] = {s};
    }
    {
      Stroke a, b;
      Arc(a, 0.3f, 0.27f, 0.25f, 0.24f, 150, -90);
      // Starts at (0.3, 0.51), exactly where the upper arc ends, so the two bowls meet at the
      // waist.
      Arc(b, 0.3f, 0.74f, 0.27f, 0.23f, 90, -160);
      g['3'] = {a, b};
    }
    g['4'] = {{{0.46f, 0.97f}, {0.46f, 0.03f}, {0.03f, 0.68f}, {0.6f, 0.68f}}};
    {
      Stroke s{{0.55f, 0.03f}, {0.12f, 0.03f}, {0.08f, 0.45f}};
      Arc(s, 0.3f, 0.68f, 0.28f, 0.29f, 130, -150);
      g['5'] = {s};
    }
    {
      Stroke a;
      Arc(a, 0.58f, 0.62f, 0.52f, 0.6f, 95, 180);
      g['6'] = {a, Ellipse(0.31f, 0.7f, 0.26f, 0.27f)};
    }
    g['7'] = {{{0.03f, 0.03f}, {0.58f, 0.03f}, {0.22f, 0.97f}}};
    g['8'] = {Ellipse(0.3f, 0.26f, 0.22f, 0.23f), Ellipse(0.3f, 0.73f, 0.26f, 0.25f)};
    {
      Stroke a;
      Arc(a, 0.02f, 0.38f, 0.52f, 0.6f, 0, -85);
      g['9'] = {Ellipse(0.29f, 0.3f, 0.26f, 0.27f), a};
    }
    g['/'] = {{{0.58f, 0.03f}, {0.02f, 0.97f}}};
    g['X'] = {{{0.03f, 0.03f}, {0.57f, 0.97f}}, {{0.57f, 0.03f}, {0.03f, 0.97f}}};
    g['-'] = {{{0.08f, 0.5f}, {0.52f, 0.5f}}};
    g['Q'] = {Ellipse(0.3f, 0.5f, 0.27f, 0.47f), {{0.36f, 0.7f}, {0.6f, 1.0f}}};
    {
      Stroke s{{0.03f, 0.03f}, {0.03f, 0.68f}};
      // From 180 to 360 degrees the arc passes through the bottom. It starts where the left stem
      // ends and finishes level with it, under the right stem.
      Arc(s, 0.3f, 0.68f, 0.27f, 0.29f, 180, 360);
      s.emplace_back(0.57f, 0.03f);
      g['U'] = {s};
    }
    {
      Stroke s{{0.05f, 0.97f}, {0.05f, 0.03f}, {0.33f, 0.03f}};
      Arc(s, 0.33f, 0.26f, 0.23f, 0.23f, 90, -90);
      s.emplace_back(0.05f, 0.49f);
      g['R'] = {s, {{0.3f, 0.49f}, {0.58f, 0.97f}}};
    }
    g['V'] = {{{0.02f, 0.03f}, {0.3f, 0.97f}, {0.58f, 0.03f}}};
    g['E'] = {{{0.55f, 0.03f}, {0.05f, 0.03f}, {0.05f, 0.97f}, {0.55f, 0.97f}},
              {{0.05f, 0.5f}, {0.45f, 0.5f}}};
    {
      Stroke a{{0.05f, 0.03f}, {0.32f, 0.03f}}, b{{0.05f, 0.48f}, {0.34f, 0.48f}};
      // The centre and radius span 0.03 to 0.48, the heights of the two bars, so the bowl joins
      // them without a step. The lower bowl does the same from 0.48 to 0.97.
      Arc(a, 0.32f, 0.255f, 0.22f, 0.225f, 90, -90);
      a.emplace_back(0.05f, 0.48f);
      Arc(b, 0.34f, 0.725f, 0.24f, 0.245f, 90, -90);
      b.emplace_back(0.05f, 0.97f);
      g['B'] = {{{0.05f, 0.03f}, {0.05f, 0.97f}}, a, b};
    }
    g['W'] = {{{0.0f, 0.03f}, {0.15f, 0.97f}, {0.3f, 0.35f}, {0.45f, 0.97f}, {0.6f, 0.03f}}};
    g['L'] = {{{0.05f, 0.03f}, {0.05f, 0.97f}, {0.55f, 0.97f}}};
    return g;
  }();
  return glyphs;
}

}  // namespace

float TextWidth(const std::string& text, float height) {
  // Each glyph counts 0.6 of the height and each gap 0.22, with no gap after the last: three
  // characters at height 10 are 22.4 wide. Empty text is handled apart because size() - 1 would
  // wrap.
  return text.empty() ? 0 : height * (0.6f * text.size() + 0.22f * (text.size() - 1));
}

void DrawText(Image& image, const std::string& text, float x, float top, float height,
              float strokeWidth, Rgb colour, float alpha) {
  const auto& glyphs = Glyphs();
  for (char ch : text) {
    auto it = glyphs.find(ch);
    if (it != glyphs.end())
      for (const Stroke& stroke : it->second)
        for (size_t i = 0; i + 1 < stroke.size(); ++i)
          image.Line(x + stroke[i].first * height, top + stroke[i].second * height,
                     x + stroke[i + 1].first * height, top + stroke[i + 1].second * height,
                     strokeWidth, colour, alpha);
    // The advance is 0.6 + 0.22, matching TextWidth. It also applies to characters without a
    // glyph, such as a space or lower-case letters, which leave a blank.
    x += height * 0.82f;
  }
}

void DrawTextCentred(Image& image, const std::string& text, float cx, float cy, float height,
                     float strokeWidth, Rgb colour, float alpha) {
  DrawText(image, text, cx - TextWidth(text, height) / 2, cy - height / 2, height, strokeWidth,
           colour, alpha);
}
