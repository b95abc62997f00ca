// Menu backdrop tiles, the score monitor and its digit plates, the text
// textures and the configuration program's icons.
#include <cmath>
#include <cstdio>

#include "output.h"
#include "stroke_font.h"
#include "textures_common.h"

namespace {

// A seamless 256 x 256 tile: a two-colour diagonal wash with motifs placed on
// a wrapped grid.
Image BackdropTile(Rgb a, Rgb b, uint32_t seed,
                   const std::function<void(Image&, float, float, int)>& motif) {
  Image img(256, 256);
  img.Paint([&](float px, float py) {
    // Both terms repeat every 256 px, so the tile's edges meet: the sine completes one full turn
    // across the width or height, and 256 / 32 = 8 noise cells match the 8, 8 given as the noise
    // periods.
    float diag = 0.5f + 0.5f * std::sin((px + py) / 256 * 2 * kPi);
    float n = Fbm(px / 32, py / 32, 8, 8, seed, 4);
    return Mix(a, b, diag * 0.7f + n * 0.3f);
  });
  int k = 0;
  // k counts row by row from 0 to 15, so k % 4 is the column and k % 2 the column's parity. Odd
  // rows shift by 32, which puts their last motif at x = 32 + 192 + 32 = 256, right on the edge. A
  // motif must therefore draw its own copies one tile away, or it would be cut off there.
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i, ++k) motif(img, 32 + i * 64 + (j % 2) * 32, 32 + j * 64, k);
  return img;
}

void WrappedBall(Image& img, float cx, float cy, float r, Rgb colour) {
  for (int oy = -1; oy <= 1; ++oy)
    for (int ox = -1; ox <= 1; ++ox) {
      // A ball centred at x 256 leaves its left half at the right edge; the copy at x 0 supplies
      // the other half at the left edge.
      float x = cx + ox * 256, y = cy + oy * 256;
      // The test on the full radius covers the highlight and the two dark spots as well, since
      // they lie wholly inside the ball.
      if (x + r < 0 || x - r > 256 || y + r < 0 || y - r > 256) continue;
      img.Disc(x, y, r, colour, 0.8f);
      img.Disc(x - r * 0.3f, y - r * 0.3f, r * 0.35f, Mix(colour, V(1, 1, 1), 0.5f), 0.5f);
      img.Disc(x + r * 0.15f, y - r * 0.35f, r * 0.12f, colour * 0.3f, 0.9f);
      img.Disc(x + r * 0.42f, y - r * 0.1f, r * 0.12f, colour * 0.3f, 0.9f);
    }
}

// The text textures span one em in s and t; t 0 is the baseline and glyph
// bodies reach about 0.75, descenders wrap round to the top. The gradient is
// made periodic so the wrap shows no seam.
Image TextGradient(Rgb base, Rgb top, Rgb glint) {
  Image img(64, 64);
  img.Paint([&](float, float py) {
    // py counts down from the top row, so the top of the picture is t near 1 and the bottom is t
    // near 0.
    float t = 1 - py / 64;  // GL t
    Rgb c;
    // Both branches give `top` at t 0.75, and the colour is `base` at t 0 and at t 1, so neither
    // the change of branch nor the wrap makes a step.
    if (t < 0.75f)
      c = Mix(base, top, t / 0.75f);
    else
      c = Mix(top, base, (t - 0.75f) / 0.25f);
    // A narrow bright band at mid height: full at t 0.5, down to exp(-4), about 0.02, by t 0.6. It
    // has faded out long before the wrap, so it leaves no seam there.
    float g = std::exp(-std::pow((t - 0.5f) / 0.05f, 2.0f));
    return Mix(c, glint, g * 0.6f);
  });
  return img;
}

constexpr int kBoxInset = 10;  // frame boxes start 10 px right of the frame origin

}  // namespace

void MakeMenuTextures(Output& out) {
  out.Texture(
      "pickball.bmp",
      BackdropTile(Hex(0x0E1A4A), Hex(0x1E3A8A), 201, [](Image& img, float x, float y, int k) {
        const Rgb colours[4] = {Hex(0x3060FF), Hex(0xFF4060), Hex(0x40E0A0), Hex(0xFFC040)};
        // With four motifs to a row, k % 4 gives each column one colour.
        WrappedBall(img, x, y, 16, colours[k % 4] * 0.75f);
      }));
  out.Texture(
      "picktitle.bmp",
      BackdropTile(Hex(0x2A0848), Hex(0x5A1070), 202, [](Image& img, float x, float y, int k) {
        // Columns alternate between pins and balls. The pins need their own loop over the
        // neighbouring tiles; WrappedBall does that for itself.
        if (k % 2 == 0) {
          for (int ox = -1; ox <= 1; ++ox)
            for (int oy = -1; oy <= 1; ++oy)
              PinSilhouette(img, x + ox * 256, y + 22 + oy * 256, 44, Hex(0xC8B0E8), 0.55f);
        } else {
          WrappedBall(img, x, y, 14, Hex(0xFF50B0) * 0.7f);
        }
      }));
  out.Texture("options.bmp", BackdropTile(Hex(0x06343A), Hex(0x0E5A5A), 203,
                                          [](Image& img, float x, float y, int) {
                                            // All nine copies are drawn without a visibility test;
                                            // the ones outside the picture add nothing to it.
                                            for (int ox = -1; ox <= 1; ++ox)
                                              for (int oy = -1; oy <= 1; ++oy)
                                                img.Polygon({{x + ox * 256, y - 18 + oy * 256},
                                                             {x + 18 + ox * 256, y + oy * 256},
                                                             {x + ox * 256, y + 18 + oy * 256},
                                                             {x - 18 + ox * 256, y + oy * 256}},
                                                            Hex(0x40C8C0), 0.35f);
                                          }));
  out.Texture(
      "HighScores.bmp",
      BackdropTile(Hex(0x3A0810), Hex(0x701820), 204, [](Image& img, float x, float y, int) {
        for (int ox = -1; ox <= 1; ++ox)
          for (int oy = -1; oy <= 1; ++oy) {
            std::vector<std::pair<float, float>> star;
            for (int i = 0; i < 10; ++i) {
              // Ten corners 36 degrees apart, with radii 17 and 7 in turn, make a five-pointed
              // star. Starting at -90 degrees puts the first tip at the top, because y grows
              // downwards.
              float a = i * kPi / 5 - kPi / 2, r = i % 2 ? 7.0f : 17.0f;
              star.emplace_back(x + ox * 256 + r * std::cos(a), y + oy * 256 + r * std::sin(a));
            }
            img.Polygon(star, Hex(0xFFC840), 0.45f);
          }
      }));

  {  // Score monitor panel, one texel per screen pixel: 1024 x 120 used.
    Image img(1024, 128);
    img.Paint([](float, float py) {
      float sheen = 0.08f * std::exp(-std::pow((py - 30) / 30, 2.0f));
      return Mix(Hex(0x0A1430), Hex(0x16244E), py / 128) + V(sheen, sheen, sheen * 1.4f);
    });
    const Rgb line = Hex(0x7FD8FF), recess = Hex(0x050A1C), label = Hex(0xFFFFFF);
    for (int l = 0; l < 10; ++l) {
      // Frames 1 to 9 are 96 px wide, the first from 10 to 106. The tenth runs from 874 to 1020 to
      // make room for a third mark.
      float x0 = 96 * l + kBoxInset;
      float x1 = l < 9 ? x0 + 96 : 1020;
      img.Box(x0 + 1, 2, x1 - 1, 118, Hex(0x101C40), 1, 4);
      img.Box(x0 + 1, 2, x1 - 1, 4, line, 1);
      img.Box(x0 + 1, 116, x1 - 1, 118, line, 1);
      img.Box(x0 + 1, 2, x0 + 3, 118, line, 1);
      img.Box(x1 - 3, 2, x1 - 1, 118, line, 1);
      char number[12];
      std::snprintf(number, sizeof number, "%d", l + 1);
      DrawTextCentred(img, number, (x0 + x1) / 2, 13, 12, 2, label);
      // Marks are placed from the frame origin, not from the inset box edge. In frame 1 they cover
      // 16..44 and 72..100, which leaves 6 px to the box on either side.
      float f = 96.0f * l;
      std::vector<float> marks = {f + 16, f + 72};
      // In the tenth frame f is 864, so the marks start at 880, 936 and 976, and the last ends at
      // 1004, inside the box's 1020.
      if (l == 9) marks = {f + 16, f + 72, f + 112};
      for (float m : marks) img.Box(m, 24, m + 28, 52, recess, 1, 3);
      // The total's recess is 84 px wide, three 28 px plates, and ends level with the last mark:
      // at f + 100 in frames 1 to 9 and at f + 140 in the tenth.
      float t0 = l < 9 ? f + 16 : f + 56;
      img.Box(t0, 75, t0 + 84, 103, recess, 1, 3);
    }
    out.Texture("monitor.bmp", img);
  }
  {  // Digit plates: 28 x 28 texels used of 32 x 32, drawn over the recesses.
    for (int i = 0; i <= 12; ++i) {
      // The background is the same colour as the monitor's recesses, so the plate's rounded
      // corners blend into them.
      Image img(32, 32, Hex(0x050A1C));
      img.Box(0.5f, 0.5f, 27.5f, 27.5f, Hex(0x1A2A5C), 1, 4);
      // Plates 0 to 9 are the digits, 10 is the spare, 11 the strike and 12 the dash; the file
      // number follows this order.
      std::string text = i < 10 ? std::string(1, static_cast<char>('0' + i))
                                : (i == 10 ? "/" : (i == 11 ? "X" : "-"));
      Rgb colour = i < 10 ? Hex(0xFFF4B0)
                          : (i == 10 ? Hex(0x40E8FF) : (i == 11 ? Hex(0xFF5030) : Hex(0xE0E0E0)));
      float height = 18;
      DrawText(img, text, 14 - height * 0.3f, 14 - height / 2, height, 3, colour);
      char name[32];
      std::snprintf(name, sizeof name, "number%02d.bmp", i);
      out.Texture(name, img);
    }
  }
  out.Texture("shadow.bmp", Image(64, 64, Hex(0x08080E)));
  out.Texture("font0.bmp", TextGradient(Hex(0xFF3A12), Hex(0xFFD040), Hex(0xFFFFE0)));
  out.Texture("font1.bmp", TextGradient(Hex(0xFFB000), Hex(0xFFFF90), Hex(0xFFFFFF)));
  out.Texture("font2.bmp", TextGradient(Hex(0x7078B8), Hex(0xE8ECFF), Hex(0xFFFFFF)));

  for (int size : {32, 16}) {  // Configuration icons: a pin and a ball.
    Image img(size, size, Hex(0xBFE4FF));
    // The shapes are laid out on a 32-unit grid; k is 1 for the large icon and 0.5 for the small
    // one.
    float k = size / 32.0f;
    PinSilhouette(img, 20 * k, 30 * k, 28 * k, Hex(0x303040), 1);
    // The white pin is slightly smaller and goes over the dark one, which leaves a dark outline.
    // The ball below does the same with radii 8.5 and 7.8, so the order of drawing matters.
    PinSilhouette(img, 20 * k, 29.3f * k, 26.6f * k, Hex(0xFFFFFF), 1);
    img.Box(18.1f * k, 9.6f * k, 21.9f * k, 11.4f * k, Hex(0xD01420), 1);
    img.Disc(10 * k, 23 * k, 8.5f * k, Hex(0x101840), 1);
    img.Disc(10 * k, 23 * k, 7.8f * k, Hex(0x2040E0), 1);
    img.Disc(8 * k, 21 * k, 1.3f * k, Hex(0x000010), 1);
    img.Disc(11.5f * k, 20 * k, 1.3f * k, Hex(0x000010), 1);
    img.Disc(7 * k, 25 * k, 2.5f * k, Hex(0x90A8FF), 0.5f);
    out.Texture(size == 32 ? "configicon32.bmp" : "configicon16.bmp", img);
  }
}
