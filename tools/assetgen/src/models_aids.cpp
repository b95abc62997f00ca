// Aiming aids laid along local -z from the origin on the lane, the lane-oil
// squares of the inspection views, the menu backdrop tile and the score
// monitor in screen pixels.
#include <cmath>
#include <cstdio>

#include "output.h"

namespace {

// Aids float half an inch over the lane so the depth buffer keeps them above
// the boards far down the lane.
constexpr float kAidHeight = 0.5f;

Material Glow(const char* name, const char* texture, Vec3 colour, float emission) {
  return MakeMaterial(name, texture, colour, 0.6f, 0.5f, 0.3f, 20, emission);
}

void FlatRect(Mesh& m, float x0, float x1, float z0, float z1, float v0 = 0, float v1 = 1) {
  m.Rect(V(x0, kAidHeight, z0), V(x1 - x0, 0, 0), V(0, 0, z1 - z0), V(0, 1, 0), 1, 1, 0, 1, v0, v1);
}

// A flat rounded-end strip from z 0 to z -length, `half` wide each side.
void Pill(Mesh& m, float length, float half) {
  FlatRect(m, -half, half, -length, 0, 0.5f, 0.5f);
  for (float zc : {0.0f, -length}) {
    for (int i = 0; i < 12; ++i) {
      float a = i * 2 * kPi / 12, b = (i + 1) * 2 * kPi / 12;
      Vec3 n = V(0, 1, 0);
      m.Tri(Corner{V(0, kAidHeight, zc), n, 0.5f, 0.5f},
            Corner{V(half * std::cos(a), kAidHeight, zc + half * std::sin(a)), n, 0.5f, 0.5f},
            Corner{V(half * std::cos(b), kAidHeight, zc + half * std::sin(b)), n, 0.5f, 0.5f});
    }
  }
}

// An upright fin along the centre line from z0 to z1, h0 tall at z0 and h1 at
// z1, seen from both sides: a flat strip turned across the lane thins to a
// line seen from the stance, the fin then shows its face.
void Fin(Mesh& m, float z0, float z1, float h0, float h1) {
  for (float side : {-1.0f, 1.0f}) {
    Vec3 n = V(side, 0, 0);
    m.Quad(Corner{V(0, kAidHeight, z0), n, 0.5f, 1}, Corner{V(0, kAidHeight, z1), n, 0.5f, 1},
           Corner{V(0, kAidHeight + h1, z1), n, 0.5f, 0}, Corner{V(0, kAidHeight + h0, z0), n, 0.5f, 0});
  }
}

void Triangle(Mesh& m, float half, float z0, float tip) {
  Vec3 n = V(0, 1, 0);
  m.Tri(Corner{V(-half, kAidHeight, z0), n, 0, 1}, Corner{V(half, kAidHeight, z0), n, 1, 1},
        Corner{V(0, kAidHeight, tip), n, 0.5f, 0});
}

void MakeAimAids(Output& out) {
  {  // The shaft widens toward its far end (the game stretches it along z to
     // the aim), so the far end, 300 to 400 inches away, still reads as wide
     // as the near end does.
    Mesh m;
    m.BeginGroup("shaft", m.AddMaterial(Glow("aim", "aimarrow.bmp", V(1, 1, 1), 0.8f)));
    m.Surface(1, 8, [](float u, float v) {
      float half = 1.0f + 1.6f * (1 - v);
      return Corner{V(half * (2 * u - 1), kAidHeight, -1 + v), V(0, 1, 0), u, v};
    });
    out.Model("AimArrow.ms3d", m);
  }
  {  // Its tip lands a little short of the aim marker, 10 past the shaft.
    Mesh m;
    m.BeginGroup("head", m.AddMaterial(Glow("aim", "aimarrow.bmp", V(1, 1, 1), 0.8f)));
    Triangle(m, 4.5f, 0, -9);
    out.Model("AimArrowHead.ms3d", m);
  }
  {  // Meter frame rails, fill and base: 1 long, scaled by the game.
    Mesh sides;
    sides.BeginGroup("sides", sides.AddMaterial(Glow("frame", "powerframe.bmp", V(1, 1, 1), 0.6f)));
    FlatRect(sides, -2.7f, -2.0f, -1, 0);
    FlatRect(sides, 2.0f, 2.7f, -1, 0);
    out.Model("Power_Sides.ms3d", sides);
    Mesh fill;
    fill.BeginGroup("fill", fill.AddMaterial(Glow("power", "powermeter.bmp", V(1, 1, 1), 0.75f)));
    FlatRect(fill, -1.8f, 1.8f, -1, 0, 0, 1);
    out.Model("Power_Meter.ms3d", fill);
    Mesh base;
    base.BeginGroup("base", base.AddMaterial(Glow("frame", "powerframe.bmp", V(1, 1, 1), 0.6f)));
    FlatRect(base, -2.7f, 2.7f, 0, 0.8f);
    for (int i = 0; i < 12; ++i) {
      float a = i * kPi / 12, b = (i + 1) * kPi / 12;
      Vec3 n = V(0, 1, 0);
      base.Tri(Corner{V(0, kAidHeight, 0.8f), n, 0.5f, 0.5f},
               Corner{V(2.7f * std::cos(a), kAidHeight, 0.8f + 2.2f * std::sin(a)), n, 0.5f, 0.5f},
               Corner{V(2.7f * std::cos(b), kAidHeight, 0.8f + 2.2f * std::sin(b)), n, 0.5f, 0.5f});
    }
    out.Model("Power_Base.ms3d", base);
  }
  {  // The wrist arrow: three joints 5 apart, then a long head that carries the
     // whole bend, so the turn reads from the stance 300 inches away, beside
     // and below the held ball. One untextured colour across the strip so the
     // round joints can overlap without shimmer.
    Material wrist = MakeMaterial("wrist", "", Hex(0x30E8FF), 0.3f, 0.2f, 0, 0, 1);
    for (const char* name : {"Arrow_Base.ms3d", "Arrow_Mid.ms3d"}) {
      Mesh m;
      m.BeginGroup("segment", m.AddMaterial(wrist));
      Pill(m, 5, 2.1f);
      Fin(m, 0, -5, 2.5f, 2.5f);
      out.Model(name, m);
    }
    Mesh head;
    head.BeginGroup("head", head.AddMaterial(wrist));
    Pill(head, 16, 2.1f);
    Triangle(head, 5.0f, -15, -27);
    Fin(head, 0, -15, 2.5f, 2.5f);
    Fin(head, -15, -27, 4.0f, 0.01f);
    out.Model("Arrow_Head.ms3d", head);
  }
}

// Dry (deep blue) to heavily oiled (red-white): drawn untextured, so the
// material alone gives the colour.
void MakeOilSquares(Output& out) {
  const Vec3 scale[] = {Hex(0x10208C), Hex(0x1048E0), Hex(0x1090F0), Hex(0x10C8C8), Hex(0x20C050),
                        Hex(0x90D820), Hex(0xF0E010), Hex(0xFFA010), Hex(0xFF5010), Hex(0xE01020)};
  for (int k = 0; k < 10; ++k) {
    Mesh m;
    m.BeginGroup("oil", m.AddMaterial(MakeMaterial("oil", "", scale[k], 0.6f, 0.35f, 0, 0, 0.4f)));
    m.Rect(V(0, 0, 0), V(1, 0, 0), V(0, 0, 1), V(0, 1, 0), 1, 1);
    char name[24];
    std::snprintf(name, sizeof name, "Oil%d.ms3d", k);
    out.Model(name, m);
  }
}

// Centred on its origin: the menu backdrop sways its 6 x 6 field between
// -13 and -3 across, and a tile running 0..16 would leave the left edge of the
// screen uncovered at the right end of the sway.
void MakeMenuTile(Output& out) {
  Mesh m;
  m.BeginGroup("tile", m.AddMaterial(MakeMaterial("backdrop", "pickball.bmp", V(1, 1, 1), 0.6f,
                                                  0.6f, 0, 0, 0.1f)));
  m.Rect(V(-8, 8, 0), V(16, 0, 0), V(0, -16, 0), V(0, 0, 1), 1, 1);
  out.Model("PickBall.ms3d", m);
}

// In screen pixels, y up, below the origin; lit mostly by emission because the
// light sits far off at the screen's corner in that projection.
void MakeMonitor(Output& out) {
  Material panel = MakeMaterial("monitor", "monitor.bmp", V(1, 1, 1), 0.5f, 0.3f, 0, 0, 0.55f);
  Mesh screen;
  screen.BeginGroup("panel", screen.AddMaterial(panel));
  screen.Rect(V(0, 0, 0), V(1024, 0, 0), V(0, -120, 0), V(0, 0, 1), 8, 1, 0, 1, 0, 120.0f / 128);
  out.Model("Monitor_screen.ms3d", screen);
  Mesh plate;
  panel.name = "digit";
  panel.texture = "number00.bmp";
  plate.BeginGroup("plate", plate.AddMaterial(panel));
  plate.Rect(V(0, 0, 0), V(28, 0, 0), V(0, -28, 0), V(0, 0, 1), 1, 1, 0, 28.0f / 32, 0, 28.0f / 32);
  out.Model("MonitorNumber0.ms3d", plate);
}

}  // namespace

void MakeAimModels(Output& out) {
  MakeAimAids(out);
  MakeOilSquares(out);
}

void MakeMenuModels(Output& out) {
  MakeMenuTile(out);
  MakeMonitor(out);
}
