// Pictures of the things on the lane: pins in four styles, the ten balls and
// their highlight, the pinsetter, the bowler's arm and the aiming aids.
#include <cmath>

#include "ball_atlas.h"
#include "output.h"
#include "stroke_font.h"

namespace {

// Pins: s runs once around, v from the top of the pin by arc length.
Image PinPicture(Rgb body, Rgb stripe, const std::function<Rgb(float, float, Rgb)>& pattern) {
  Image img(128, 256);
  // Stripe edges are given as heights above the pin's base. As v runs down from the top, the
  // greater height gives the smaller v and has to come first, because band expects a below b.
  const float lower0 = PinHeightToV(9.55f), lower1 = PinHeightToV(9.15f);
  const float upper0 = PinHeightToV(10.6f), upper1 = PinHeightToV(10.2f);
  img.Paint([&](float px, float py) {
    float s = px / 128, v = py / 256;
    // A pattern replaces the body colour altogether. An empty one, as passed for the plain pin,
    // leaves the body as it is.
    Rgb c = pattern ? pattern(s, v, body) : body;
    // Anti-aliased stripe edges along v.
    float vp = 1.0f / 256;
    // Coverage of the strip from a to b. Each factor is a ramp one texel wide that is 0.5 exactly
    // on its edge and reaches 1 half a texel inside.
    auto band = [&](float a, float b) {
      return Clamp01((v - a) / vp + 0.5f) * Clamp01((b - v) / vp + 0.5f);
    };
    float k = std::max(band(lower0, lower1), band(upper0, upper1));
    return Mix(c, stripe, k);
  });
  return img;
}

// Blends along evenly spaced colours, and needs at least two. With three colours, t = 0.75 becomes
// 1.5, halfway between the second and third.
Rgb Palette(const std::vector<Rgb>& colours, float t) {
  t = Clamp01(t) * (colours.size() - 1);
  // At t = 1 the index would be the last colour, with no neighbour to blend with. Holding it one
  // lower gives a blend fraction of 1 and so the last colour itself.
  int i = std::min(static_cast<int>(t), static_cast<int>(colours.size()) - 2);
  return Mix(colours[i], colours[i + 1], t - i);
}

enum class Finish { Solid, Pearl, Swirl, Sparkle };

struct BallLook {
  Finish finish;
  // Solid uses just the first colour. The other finishes blend along the whole list, and Sparkle
  // also tints its glints with the last one.
  std::vector<Rgb> colours;
  uint32_t seed;
};

// The finish at a direction from the ball's centre (unit length); the
// patterns are scaled as they were on the old longitude-latitude pictures,
// about eight noise cells around the ball.
Rgb BallFinish(const BallLook& look, Vec3 d) {
  // The noise is sampled in space from the direction alone, so the faces of the atlas agree
  // wherever they share an edge.
  const Vec3 p = d * 1.3f;
  switch (look.finish) {
    case Finish::Solid: {
      float n = Fbm3(p, look.seed, 3);
      return look.colours[0] * (0.92f + 0.16f * n);
    }
    case Finish::Pearl: {
      float n = Fbm3(p * 0.75f, look.seed, 5);
      // Passing the noise through a sine turns its smooth slopes into repeated bands, nearly three
      // cycles as n goes from 0 to 1.
      float shimmer = 0.5f + 0.5f * std::sin(n * 18);
      return Palette(look.colours, shimmer * 0.7f + n * 0.3f);
    }
    case Finish::Swirl: {
      // Three noise fields with different seeds push the sample point sideways before the final
      // lookup. This bends the bands into swirls, and the separate seeds keep the three offsets
      // from moving together.
      float wx = Fbm3(p, look.seed, 4), wy = Fbm3(p, look.seed + 9, 4);
      float wz = Fbm3(p, look.seed + 5, 4);
      float f = Fbm3(p + V(wx, wy, wz) * 3, look.seed + 17, 4);
      float bands = 0.5f + 0.5f * std::sin(f * 22);
      return Palette(look.colours, bands);
    }
    case Finish::Sparkle: {
      float n = Fbm3(p * 1.5f, look.seed, 4);
      Rgb c = Palette(look.colours, n);
      // Glints: a few cells of a fine lattice hold one small bright fleck.
      const Vec3 q = d * 26;
      const float fx = std::floor(q.x), fy = std::floor(q.y), fz = std::floor(q.z);
      // The offset makes negative lattice indices positive before they become unsigned: -26 turns
      // into 4070.
      auto id = [](float v) { return static_cast<uint32_t>(static_cast<int>(v) + 4096); };
      const uint32_t cell = id(fx) * 92837111u ^ id(fy) * 689287499u ^ id(fz) * 283923481u;
      // About three cells in ten hold a fleck. All points of a cell get the same hash and so agree
      // on the fleck's centre, size and tint, while the last argument gives each property its own
      // draw.
      if (Hash01(cell, look.seed, 1) < 0.3f) {
        Vec3 centre = V(fx + Hash01(cell, look.seed, 2), fy + Hash01(cell, look.seed, 3),
                        fz + Hash01(cell, look.seed, 4));
        float r = Length(q - centre);
        float size = 0.2f + 0.2f * Hash01(cell, look.seed, 5);
        Rgb glint = Mix(V(1, 1, 1), look.colours.back(), Hash01(cell, look.seed, 6) * 0.5f);
        // The edges are passed in falling order, so the glint is full near the centre and fades
        // outward. At size 0.3 it is full up to 0.18 and gone at 0.3.
        c = Mix(c, glint, 0.95f * SmoothStep(size, size * 0.6f, r));
      }
      return c;
    }
  }
  // Every finish returns from the switch; this covers a value outside the enum.
  return look.colours[0];
}

Image BallPicture(const BallLook& look) {
  Image img(kBallAtlasWidth, kBallAtlasHeight, Hex(0x0A0A0C));  // cells 6, 7: hole insides
  for (int f = 0; f < 6; ++f) {
    Vec3 n, sAxis, vAxis;
    BallFaceAxes(f, n, sAxis, vAxis);
    // Four cells to a row: faces 0 to 3 fill the first, 4 and 5 start the second.
    const int x0 = (f % 4) * kBallCell, y0 = (f / 4) * kBallCell;
    for (int y = 0; y < kBallCell; ++y)
      for (int x = 0; x < kBallCell; ++x) {
        // Position on the face plane, taken at the texel's centre, with 1 meaning kBallFaceHalf
        // texels from the middle. Any texels beyond that simply carry on past 1, and normalizing
        // still gives a proper direction for them.
        float a = (x + 0.5f - kBallCell / 2.0f) / kBallFaceHalf;
        float b = (y + 0.5f - kBallCell / 2.0f) / kBallFaceHalf;
        img.At(x0 + x, y0 + y) = BallFinish(look, Normalize(n + sAxis * a + vAxis * b));
      }
  }
  return img;
}

}  // namespace

void MakeObjectTextures(Output& out) {
  const Rgb red = Hex(0xD01420);
  out.Texture("pin.bmp", PinPicture(Hex(0xFAFAF6), red, nullptr));
  out.Texture("woodgrainpin.bmp",
              PinPicture(Hex(0xD9A865), Hex(0x5A2E12), [](float s, float v, Rgb) {
                // Six noise cells around the pin with a period of 6 close the grain where s wraps
                // from 1 to 0. Along v there is no wrap.
                float ring = Fbm(s * 6, v * 40, 6, 0, 71, 4);
                float grain = 0.5f + 0.5f * std::sin(ring * 30 + v * 60);
                return Mix(Hex(0xE8BC7A), Hex(0xA66A34), grain * 0.7f);
              }));
  out.Texture("neonpin1.bmp", PinPicture(Hex(0xFFFFFF), Hex(0x1030D0), [](float s, float v, Rgb) {
                // "Lotto": rows of bright numbered balls on white.
                const Rgb balls[5] = {Hex(0xFF2A2A), Hex(0xFFC800), Hex(0x20C040), Hex(0x2080FF),
                                      Hex(0xB040FF)};
                float cs = s * 8, cv = v * 16;
                // The pin is divided into 8 cells around and 16 down, one ball in each. Whole
                // numbers of cells keep the pattern closed around the pin.
                int i = static_cast<int>(cs), j = static_cast<int>(cv);
                float ds = cs - i - 0.5f, dv = (cv - j - 0.5f) * 0.8f;
                float d = std::sqrt(ds * ds + dv * dv);
                // Going one cell across moves the colour on by 1 and one row down by 3, so direct
                // neighbours within the grid differ. Cell i = 2, j = 1 gives 5 % 5 = 0, the red.
                Rgb ball = balls[(i + j * 3) % 5];
                if (d < 0.36f) return d < 0.14f ? Hex(0xFFFFFF) : ball;
                return Hex(0xFBFBFB);
              }));
  out.Texture("neonpin2.bmp", PinPicture(Hex(0x39FF14), Hex(0xFF1AC6), [](float s, float v, Rgb) {
                // "Night Glow": fluorescent green with a cyan flame pattern.
                float n = Fbm(s * 6, v * 6, 6, 0, 83, 4);
                // The height term favours the top: cyan starts to appear at a noise value of 0.35
                // at the head but needs 0.65 at the foot.
                float flame = SmoothStep(0.45f, 0.6f, n + (1 - v) * 0.3f - 0.2f);
                return Mix(Hex(0x2CFF3A), Hex(0x18F0FF), flame);
              }));

  // A look's place in this table is its file number, from ball0000.bmp to ball0009.bmp. The
  // differing seeds give balls of the same finish different patterns.
  const BallLook balls[10] = {
      {Finish::Solid, {Hex(0x1436D8)}, 1},
      {Finish::Pearl, {Hex(0x5A10A0), Hex(0xB060F0), Hex(0xF0D8FF)}, 2},
      {Finish::Swirl, {Hex(0xFF7A00), Hex(0xFFE040), Hex(0x201008)}, 3},
      {Finish::Sparkle, {Hex(0x080818), Hex(0x20205A), Hex(0x8080FF)}, 4},
      {Finish::Solid, {Hex(0xE01020)}, 5},
      {Finish::Pearl, {Hex(0x006A60), Hex(0x20D0B0), Hex(0xD0FFF4)}, 6},
      {Finish::Swirl, {Hex(0x0A3AB0), Hex(0xF4F8FF), Hex(0x40A0FF)}, 7},
      {Finish::Sparkle, {Hex(0x60004A), Hex(0xE0208C), Hex(0xFFB0E0)}, 8},
      {Finish::Swirl, {Hex(0xC0101C), Hex(0xFFFFFF), Hex(0x1020A0)}, 9},
      {Finish::Pearl, {Hex(0x7A4A08), Hex(0xE0A830), Hex(0xFFF0B0)}, 10},
  };
  for (int i = 0; i < 10; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "ball%04d.bmp", i);
    out.Texture(name, BallPicture(balls[i]));
  }
  {  // Highlight: a soft window glint up and to the left, black elsewhere.
    Image img(128, 128);
    img.Paint([](float px, float py) {
      float x = px / 64 - 1, y = py / 64 - 1;
      float spot =
          std::exp(-(std::pow((x + 0.32f) / 0.2f, 2.0f) + std::pow((y + 0.36f) / 0.14f, 2.0f)));
      float halo =
          std::exp(-(std::pow((x + 0.2f) / 0.55f, 2.0f) + std::pow((y + 0.25f) / 0.5f, 2.0f)));
      float edge = SmoothStep(1.0f, 0.8f, std::sqrt(x * x + y * y));
      // The two glows can add up to more than 1 near the spot's centre, hence the clamp. The edge
      // factor fades from radius 0.8 to 1, which keeps the rim and corners black.
      return V(1, 1, 1) * Clamp01(spot * 0.95f + halo * 0.22f) * edge;
    });
    out.Texture("ballshine.bmp", img);
  }
  {  // Chrome: sky above, a dark horizon, floor below.
    Image img(64, 64);
    img.Paint([](float, float py) {
      float v = py / 64;
      // The colours deliberately do not meet at 0.45 and 0.55; the sudden steps draw the horizon.
      if (v < 0.45f) return Mix(Hex(0xF4F8FF), Hex(0x9AA8C0), v / 0.45f);
      if (v < 0.55f) return Mix(Hex(0x303848), Hex(0x606870), (v - 0.45f) / 0.1f);
      return Mix(Hex(0x8A8270), Hex(0xC8C0B0), (v - 0.55f) / 0.45f);
    });
    out.Texture("chrome.bmp", img);
  }
  {  // Pinsetter deck front: steel with a red band.
    Image img(128, 64);
    img.Paint([](float px, float py) {
      float n = Noise(px / 1.5f, py / 12, 0, 0, 61);
      return Mix(Hex(0x7C8590), Hex(0xB8C0CA), n);
    });
    img.Box(0, 26, 128, 38, Hex(0xC8141E), 1);
    img.Box(0, 60, 128, 64, Hex(0x202228), 1);
    out.Texture("pinsetter.bmp", img);
  }
  {  // Sweeper bar: dark steel with warning stripes.
    Image img(128, 32, Hex(0x2A2C30));
    // Each stripe is 8 wide and leans 8 to the right over the bar's height. The spacing of 16 goes
    // evenly into 128, so the pattern also continues from one end to the other.
    for (int k = -2; k < 12; ++k)
      img.Polygon({{k * 16.0f, 32}, {k * 16.0f + 8, 32}, {k * 16.0f + 16, 0}, {k * 16.0f + 8, 0}},
                  Hex(0xF0C020), 1);
    out.Texture("sweeper.bmp", img);
  }
  {  // Sweeper banner.
    Image img(256, 64);
    img.Paint([](float px, float) { return Mix(Hex(0x0E3AA0), Hex(0x1AA0E0), px / 256); });
    DrawTextCentred(img, "QUORVEX", 128, 32, 34, 6, Hex(0xFFFFFF));
    img.Box(0, 0, 256, 4, Hex(0xFFC21A), 1);
    img.Box(0, 60, 256, 64, Hex(0xFFC21A), 1);
    out.Texture("sweeperbanner.bmp", img);
  }
  {  // Bowling-shirt sleeve and skin.
    Image sleeve(64, 64);
    sleeve.Paint([](float px, float py) {
      // Stripes 3 pixels wide centred on 8, 24, 40 and 56; the period of 16 fits the 64-pixel
      // picture exactly.
      float stripe = std::fabs(std::fmod(px, 16.0f) - 8) < 1.5f ? 1.0f : 0.0f;
      float n = Noise(px / 4, py / 4, 16, 16, 51);
      return Mix(Hex(0x0F7A8A), Hex(0xF2E6C8), stripe) * (0.92f + 0.12f * n);
    });
    out.Texture("sleeve.bmp", sleeve);
    Image skin(64, 64);
    skin.Paint([](float px, float py) {
      return Hex(0xE8B090) * (0.94f + 0.1f * Fbm(px / 8, py / 8, 8, 8, 52, 3));
    });
    out.Texture("skin.bmp", skin);
  }
  {  // Aiming aids: a glowing arrow, the power fill and its frame.
    Image arrow(64, 64);
    arrow.Paint([](float px, float) {
      // 0 on the centre line and 1 at both sides, so the arrow is palest along its middle.
      float s = std::fabs(px / 64 - 0.5f) * 2;
      return Mix(Hex(0xFFFFC0), Hex(0xFF8A00), s);
    });
    out.Texture("aimarrow.bmp", arrow);
    Image fill(32, 256);
    fill.Paint([](float px, float py) {
      float v = py / 256;  // 0 at the far end
      // Red at the far end, yellow halfway and green at the near end.
      Rgb c = Palette({Hex(0xFF2010), Hex(0xFFE020), Hex(0x20E040)}, v);
      float s = std::fabs(px / 32 - 0.5f) * 2;
      // Brightness falls from 1.1 in the middle to 0.75 at the sides, which makes the flat strip
      // look rounded.
      return c * (1.1f - 0.35f * s * s);
    });
    out.Texture("powermeter.bmp", fill);
    Image frame(32, 32);
    frame.Paint([](float px, float) {
      float s = std::fabs(px / 32 - 0.5f) * 2;
      return Mix(Hex(0xFFFFFF), Hex(0x9AB0D0), s);
    });
    out.Texture("powerframe.bmp", frame);
  }
}
