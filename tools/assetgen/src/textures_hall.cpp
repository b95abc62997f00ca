// The building around the lane: kickbacks, pit curtain, masking panel,
// ceiling, wall murals and the ball return.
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
  {  // Masking panel over the pin deck: bold colour, stars and the name.
    Image img(512, 128);
    img.Paint([](float px, float py) {
      float v = py / 128;
      Rgb top = Hex(0x2A0E6E), bottom = Hex(0xC0157A);
      return Mix(top, bottom, v) * (0.9f + 0.15f * Fbm(px / 32, py / 32, 16, 4, 8, 3));
    });
    for (int band = 0; band < 2; ++band) {
      Rgb colour = band ? Hex(0xFFC21A) : Hex(0x1AE0FF);
      img.Shape(0, 0, 512, 128, colour, 0.9f, [&](float x, float y) {
        float centre = 86 + band * 16 + 10 * std::sin(x / 512 * 2 * kPi + band * 1.3f);
        return std::fabs(y - centre) - 3.5f;
      });
    }
    for (int i = 0; i < 40; ++i)
      img.Disc(Hash01(i, 5) * 512, Hash01(i, 6) * 70, 0.8f + 1.5f * Hash01(i, 7), Hex(0xFFFFFF),
               0.9f, true);
    DrawTextCentred(img, "QUORVEX", 256 + 3, 44 + 3, 40, 7, Hex(0x14052E), 0.8f);
    DrawTextCentred(img, "QUORVEX", 256, 44, 40, 7, Hex(0xFFE46A), 1);
    img.Box(0, 0, 512, 4, Hex(0x0C0C12), 1);
    img.Box(0, 124, 512, 128, Hex(0x0C0C12), 1);
    out.Texture("masking.bmp", img);
  }
  {  // Ceiling tile: dark acoustic tile with a bright light panel.
    Image img(128, 128);
    img.Paint([](float px, float py) {
      float n = Fbm(px / 4, py / 4, 32, 32, 12, 3);
      return Hex(0x1E1E26) * (0.75f + 0.5f * n);
    });
    img.Box(0, 0, 128, 2, Hex(0x0A0A0E), 1);
    img.Box(0, 0, 2, 128, Hex(0x0A0A0E), 1);
    img.Box(34, 40, 94, 88, Hex(0xC8C8C0), 1, 3);
    img.Box(37, 43, 91, 85, Hex(0xFFFBEA), 1, 2);
    out.Texture("ceiling.bmp", img);
  }
  {  // Front fascia above the masking panel.
    Image img(64, 64, Hex(0x101018));
    img.Box(0, 54, 64, 58, Hex(0x1AE0FF), 1);
    out.Texture("fascia.bmp", img);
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
