// The building around the lanes: kickbacks, pit curtain, masking unit and
// its deck lights, ceiling, wall murals and the ball return.
#include <cmath>

#include "output.h"
#include "stroke_font.h"
#include "textures_common.h"

namespace {

Image Mural(uint32_t seed, Rgb skyTop, Rgb skyBottom, Rgb accent1, Rgb accent2) {
  Image img(512, 256);
  img.Paint([&](float px, float py) {
    float v = py / 256;
    float n = Fbm(px / 32, py / 32, 16, 8, seed, 4);
    return Mix(skyTop, skyBottom, v) * (0.9f + 0.2f * n);
  });
  // Stars.
  for (int i = 0; i < 70; ++i) {
    float x = Hash01(i, seed, 1) * 512, y = Hash01(i, seed, 2) * 150;
    img.Disc(x, y, 0.8f + 1.4f * Hash01(i, seed, 3), Hex(0xFFF6D0), 0.9f, true);
  }
  // Sweeping neon bands across the whole mural, seamless end to end.
  for (int band = 0; band < 3; ++band) {
    Rgb colour = band == 1 ? accent2 : accent1;
    float phase = Hash01(band, seed) * 2 * kPi;
    float y0 = 150 + band * 22;
    img.Shape(0, 0, 512, 256, colour, 0.85f, [&](float x, float y) {
      float centre = y0 + 18 * std::sin(x / 512 * 4 * kPi + phase);
      return std::fabs(y - centre) - 4.5f;
    });
  }
  // A giant ball and a rack of pins.
  float bx = 120 + Hash01(seed, 7) * 60;
  img.Disc(bx, 120, 52, Hex(0x101018), 1);
  img.Disc(bx, 120, 50, accent2 * 0.8f, 1);
  img.Disc(bx - 18, 98, 14, Mix(accent2, V(1, 1, 1), 0.6f), 0.6f);
  for (auto h : {std::make_pair(bx + 6.0f, 92.0f), std::make_pair(bx + 24.0f, 100.0f),
                 std::make_pair(bx + 14.0f, 118.0f)})
    img.Disc(h.first, h.second, 6, Hex(0x101018), 1);
  for (int i = 0; i < 4; ++i) {
    float x = 330 + i * 34 + (i % 2) * 6;
    PinSilhouette(img, x, 196 - (i % 2) * 10, 120 - (i % 2) * 12, Hex(0xFFFFFF), 1);
    // Neck stripes.
    float k = (120 - (i % 2) * 12) / 15.0f;
    float base = 196 - (i % 2) * 10;
    img.Box(x - 10, base - 10.4f * k, x + 10, base - 10.0f * k, Hex(0xD0101A), 1);
    img.Box(x - 10, base - 9.5f * k, x + 10, base - 9.1f * k, Hex(0xD0101A), 1);
  }
  // Dark skirting at the foot.
  img.Box(0, 232, 512, 256, Hex(0x15121C), 1);
  img.Box(0, 230, 512, 233, accent1, 1);
  return img;
}

}  // namespace

void MakeHallTextures(Output& out) {
  {  // Kickbacks and the machine fronts: dark panels with a bright edge stripe.
    Image img(128, 128);
    img.Paint([](float px, float py) {
      return Hex(0x2A2A36) * (0.85f + 0.3f * Fbm(px / 16, py / 16, 8, 8, 3, 3));
    });
    img.Box(0, 0, 6, 128, Hex(0xE8E8F0), 0.9f);
    img.Box(122, 0, 128, 128, Hex(0xE8E8F0), 0.9f);
    out.Texture("kickback.bmp", img);
  }
  {  // Pit curtain: near black with folds.
    Image img(128, 128);
    img.Paint([](float px, float py) {
      float fold = 0.5f + 0.5f * std::sin(px / 128 * 16 * kPi);
      float n = Noise(px / 4, py / 32, 32, 4, 31);
      return Hex(0x17171C) * (0.6f + 0.6f * fold + 0.2f * n);
    });
    out.Texture("curtain.bmp", img);
  }
  {  // Masking unit over the two pin decks of a unit: one framed panel per
     // lane (256 pixels each), deep colour with the name and a neon wave,
     // a dark frame that sets the lane off, and the lit lower edge.
    Image img(512, 128);
    img.Paint([](float px, float py) {
      float v = py / 128;
      Rgb top = Hex(0x1A0A48), bottom = Hex(0x7A1058);
      return Mix(top, bottom, v) * (0.85f + 0.15f * Fbm(px / 32, py / 32, 16, 4, 8, 3));
    });
    for (int band = 0; band < 2; ++band) {
      Rgb colour = band ? Hex(0xE0A018) : Hex(0x18B8E0);
      img.Shape(0, 0, 512, 128, colour, 0.8f, [&](float x, float y) {
        float centre = 88 + band * 12 + 8 * std::sin(x / 256 * 2 * kPi + band * 1.3f);
        return std::fabs(y - centre) - 2.5f;
      });
    }
    for (int i = 0; i < 40; ++i)
      img.Disc(Hash01(i, 5) * 512, 12 + Hash01(i, 6) * 60, 0.7f + 1.2f * Hash01(i, 7),
               Hex(0xE8E8FF), 0.7f, true);
    for (int lane = 0; lane < 2; ++lane) {
      const float cx = 128 + 256 * lane;
      DrawTextCentred(img, "QUORVEX", cx + 3, 46 + 3, 34, 6, Hex(0x0C0420), 0.8f);
      DrawTextCentred(img, "QUORVEX", cx, 46, 34, 6, Hex(0xF0D060), 1);
      // Frame: dark posts between the lanes and a thin neon inner line.
      img.Box(cx - 128, 0, cx - 116, 128, Hex(0x08060E), 1);
      img.Box(cx + 116, 0, cx + 128, 128, Hex(0x08060E), 1);
      img.Box(cx - 114, 8, cx - 112, 116, Hex(0x30C8F0), 0.8f);
      img.Box(cx + 112, 8, cx + 114, 116, Hex(0x30C8F0), 0.8f);
    }
    img.Box(0, 0, 512, 8, Hex(0x08060E), 1);
    img.Box(0, 116, 512, 124, Hex(0x08060E), 1);
    img.Box(0, 124, 512, 128, Hex(0xFFE8C0), 1);  // the light box's glow on the edge
    out.Texture("masking.bmp", img);
  }
  {  // Ceiling, one picture per 33 x 96 inches: dark acoustic board with a
     // small round downlight in the middle (the picture is stretched 3 to 1
     // along the lane, so the light is painted as an ellipse).
    Image img(128, 128);
    img.Paint([](float px, float py) {
      float n = Fbm(px / 4, py / 4, 32, 32, 12, 3);
      float dx = (px - 64) / 15, dy = (py - 64) / 5.2f;
      float d = std::sqrt(dx * dx + dy * dy);
      Rgb board = Hex(0x15151C) * (0.8f + 0.4f * n);
      Rgb glow = Mix(board, Hex(0x5A4A38), 0.5f * std::exp(-d * d / 6));
      if (d < 1.25f) glow = Mix(Hex(0x8C8C94), glow, SmoothStep(1.0f, 1.25f, d));
      return d < 1.0f ? Mix(Hex(0xFFF4D8), Hex(0xFFE0A8), d) : glow;
    });
    img.Box(0, 0, 128, 1, Hex(0x08080C), 1);
    img.Box(0, 0, 1, 128, Hex(0x08080C), 1);
    out.Texture("ceiling.bmp", img);
  }
  {  // Front fascia above the masking panel.
    Image img(64, 64, Hex(0x0C0C12));
    img.Box(0, 54, 64, 57, Hex(0x1AA8D0), 1);
    out.Texture("fascia.bmp", img);
  }
  {  // Light box under the masking: warm white, brightest at its front edge.
    Image img(64, 64);
    img.Paint([](float, float py) { return Mix(Hex(0xFFF0D0), Hex(0xC8B898), py / 64); });
    out.Texture("decklight.bmp", img);
  }
  out.Texture("muralleft.bmp",
              Mural(101, Hex(0x0B1446), Hex(0x6A1B9A), Hex(0xFF4FA3), Hex(0x2BD9FF)));
  out.Texture("muralright.bmp",
              Mural(202, Hex(0x3A0A3A), Hex(0xE0602A), Hex(0xFFD23D), Hex(0x22E0B0)));
  {  // Ball return hood: glossy red with a chrome band.
    Image img(128, 128);
    img.Paint([](float, float py) {
      float v = py / 128;
      Rgb red = Mix(Hex(0xE0202C), Hex(0x9A0E18), v);
      float band = std::fabs(v - 0.55f) < 0.06f ? 1.0f : 0.0f;
      return Mix(red, Hex(0xE8ECF4), band);
    });
    out.Texture("returnhood.bmp", img);
  }
  {  // Ball return body and rails: brushed steel.
    Image img(64, 64);
    img.Paint([](float px, float py) {
      float n = Noise(px / 2, py / 16, 32, 4, 44);
      return Mix(Hex(0x4A5460), Hex(0x9AA4B0), 0.4f + 0.4f * n + 0.2f * std::sin(py / 64 * kPi));
    });
    out.Texture("returnbody.bmp", img);
  }
  {  // Shading inside the hood: darker toward the back.
    Image img(64, 64);
    img.Paint([](float, float py) { return Mix(Hex(0x605860), Hex(0x181418), py / 64); });
    out.Texture("returnshade.bmp", img);
  }
}
