// The pinsetter: pickers (origin at the centre of the pin they hold), the
// deck housing drawn over the outer spots, and the sweeper bar with its banner.
#include <cmath>

#include "output.h"

namespace {

// A square beam from a to b, `width` thick, its sides facing out.
void Beam(Mesh& m, Vec3 a, Vec3 b, float width) {
  Vec3 along = Normalize(b - a);
  Vec3 side = Normalize(Cross(along, std::fabs(along.y) < 0.9f ? V(0, 1, 0) : V(1, 0, 0)));
  Vec3 up = Cross(side, along);
  const float h = width / 2;
  Vec3 dirs[4] = {side, up, -side, -up};
  for (int k = 0; k < 4; ++k) {
    Vec3 n = dirs[k], t = dirs[(k + 1) % 4];
    Vec3 o0 = (n + t) * h, o1 = (n - t) * h;
    m.Quad(Corner{a + o1, n, 0, 0}, Corner{a + o0, n, 1, 0}, Corner{b + o0, n, 1, 1},
           Corner{b + o1, n, 0, 1});
  }
  m.Quad(Corner{a + (side + up) * h, -along, 0, 0}, Corner{a + (side - up) * h, -along, 1, 0},
         Corner{a + (-side - up) * h, -along, 1, 1}, Corner{a + (-side + up) * h, -along, 0, 1});
  m.Quad(Corner{b + (side + up) * h, along, 0, 0}, Corner{b + (side - up) * h, along, 1, 0},
         Corner{b + (-side - up) * h, along, 1, 1}, Corner{b + (-side + up) * h, along, 0, 1});
}

// Three jaws hang from a hub above the pin's head to its neck (2.5 above the
// pin centre); `spread` opens them.
void MakePicker(Output& out, const char* name, float spread) {
  Mesh m;
  m.BeginGroup("picker", m.AddMaterial(MakeMaterial("chrome", "chrome.bmp", V(1, 1, 1), 0.7f, 0.6f,
                                                    1.0f, 90, 0)));
  m.Lathe(V(0, 8, 0), {{0, 0}, {1.7f, 0}, {1.7f, 1.2f}, {0.55f, 1.5f}, {0.55f, 6.0f}, {0, 6.0f}},
          16);
  for (int k = 0; k < 3; ++k) {
    float a = k * 2 * kPi / 3 + kPi / 6;
    auto at = [&](float r, float y) { return V(r * std::sin(a), y, r * std::cos(a)); };
    Vec3 top = at(1.45f, 8.2f), knee = at(1.8f + spread * 0.6f, 4.3f),
         jaw = at(1.0f + spread * 1.9f, 2.6f + spread * 0.6f);
    Beam(m, top, knee, 0.38f);
    Beam(m, knee, jaw, 0.38f);
    Beam(m, jaw + V(0, -0.4f, 0), jaw + V(0, 0.5f, 0), 0.55f);
  }
  out.Model(name, m);
}

void MakeCase(Output& out) {
  Mesh m;
  int front = m.AddMaterial(
      MakeMaterial("deck front", "pinsetter.bmp", V(1, 1, 1), 0.75f, 0.6f, 0.6f, 40, 0.1f));
  // Untextured where the housings of neighbouring spots overlap, so the
  // overlap cannot shimmer.
  int body =
      m.AddMaterial(MakeMaterial("deck body", "", Hex(0x8C949E), 1.0f, 0.8f, 0.5f, 40, 0.05f));
  const Vec3 lo = V(-9, 9, -10), hi = V(9, 14, 10);
  m.BeginGroup("front", front);
  m.Rect(V(lo.x, hi.y, hi.z), V(hi.x - lo.x, 0, 0), V(0, lo.y - hi.y, 0), V(0, 0, 1), 2, 1);
  m.BeginGroup("body", body);
  m.Box(lo, hi, "z+");
  out.Model("PinPickerCase.ms3d", m);
}

void MakeSweeper(Output& out) {
  // The pushing face is the bar's pit side at local z 0; pins are placed 7.5
  // behind it, which is where a lying pin's end meets it.
  const float halfWidth = 29, height = 7, depth = 2.5f;
  const float bx = 22, by0 = 1, by1 = 6;  // banner opening in the front face
  Mesh bar;
  int stripes = bar.AddMaterial(
      MakeMaterial("sweeper", "sweeper.bmp", V(1, 1, 1), 1.0f, 0.8f, 0.4f, 30, 0.1f));
  int steel =
      bar.AddMaterial(MakeMaterial("frame", "chrome.bmp", V(1, 1, 1), 1.0f, 0.8f, 0.9f, 70, 0.05f));
  bar.BeginGroup("front", stripes);
  Vec3 n = V(0, 0, 1);
  auto frontRect = [&](float x0, float y0, float x1, float y1) {
    bar.Rect(V(x0, y1, depth), V(x1 - x0, 0, 0), V(0, y0 - y1, 0), n, 2, 1, (x0 + halfWidth) / 14,
             (x1 + halfWidth) / 14, 1 - y1 / height, 1 - y0 / height);
  };
  frontRect(-halfWidth, 0, -bx, height);
  frontRect(bx, 0, halfWidth, height);
  frontRect(-bx, by1, bx, height);
  frontRect(-bx, 0, bx, by0);
  bar.BeginGroup("bar", steel);
  bar.Box(V(-halfWidth, 0, 0), V(halfWidth, height, depth), "z+");
  for (float side : {-1.0f, 1.0f})
    bar.Box(V(side > 0 ? halfWidth - 1.5f : -halfWidth, height, 0.5f),
            V(side > 0 ? halfWidth : -halfWidth + 1.5f, 36, 2), "y-");
  bar.Box(V(-halfWidth, 34, 0.5f), V(halfWidth, 36, 2));
  out.Model("Sweeper.ms3d", bar);

  Mesh banner;
  banner.BeginGroup("banner",
                    banner.AddMaterial(MakeMaterial("banner", "sweeperbanner.bmp", V(1, 1, 1), 0.9f,
                                                    0.6f, 0.3f, 20, 0.35f)));
  banner.Rect(V(-bx, by1, depth), V(2 * bx, 0, 0), V(0, by0 - by1, 0), n, 4, 1);
  out.Model("Sweeper_banner.ms3d", banner);
}

}  // namespace

void MakeMachineModels(Output& out) {
  MakePicker(out, "PinPicker.ms3d", 0);
  MakePicker(out, "PinPicker_Open.ms3d", 1);
  MakeCase(out);
  MakeSweeper(out);
}
