// Pins (standing pin, shadow outline, menu cursor) and the ball with its
// finger holes, highlight and shadows.
#include <algorithm>
#include <cmath>
#include <map>

#include "ball_atlas.h"
#include "output.h"

namespace {

std::vector<std::pair<float, float>> ScaledProfile(float scale, int every) {
  auto full = PinProfile();
  std::vector<std::pair<float, float>> out;
  for (size_t i = 0; i < full.size(); ++i)
    if (i % every == 0 || i + 1 == full.size())
      out.emplace_back(full[i].first * scale, full[i].second * scale);
  return out;
}

Material PinMaterial(float emission) {
  return MakeMaterial("pin", "pin.bmp", V(1, 1, 1), 0.75f, 0.5f, 0.9f, 70, emission);
}

Material NightGlowMaterial() {
  return MakeMaterial("glowing pin", "neonpin2.bmp", V(1, 1, 1), 0.5f, 0.35f, 0.9f, 70, 0.75f);
}

// ---- Ball with finger holes -------------------------------------------------

constexpr float kBallRadius = 4;

struct Hole {
  Vec3 axis;  // unit direction from the ball centre
  float radius, depth;
};

// The grip faces the wrist, which is 2 above and 4 behind (+z) the ball centre.
std::vector<Hole> BallHoles() {
  auto dir = [](float elevationDeg, float azimuthDeg) {
    float e = elevationDeg * kPi / 180, a = azimuthDeg * kPi / 180;
    return V(std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a));
  };
  return {{dir(40, -9), 0.42f, 1.7f}, {dir(40, 9), 0.42f, 1.7f}, {dir(-10, 0), 0.5f, 2.0f}};
}

struct BallVertex {
  Vec3 p;
  float s, v;
};

BallVertex Mid(const BallVertex& a, const BallVertex& b, float t) {
  return {Lerp(a.p, b.p, t), a.s + (b.s - a.s) * t, a.v + (b.v - a.v) * t};
}

class BallBuilder {
 public:
  BallBuilder(Mesh& mesh, std::vector<Hole> holes) : mesh_(mesh), holes_(std::move(holes)) {
    rims_.resize(holes_.size());
  }

  void AddSphereTriangle(BallVertex a, BallVertex b, BallVertex c, int refine) {
    // Refine near a hole so its rim comes out round. A triangle is near when
    // its spread around its centre could reach the rim, however coarse the
    // grid it comes from.
    Vec3 centre = Normalize(a.p + b.p + c.p);
    float spread = 0;
    for (const BallVertex* corner : {&a, &b, &c}) {
      const float cosine = Dot(centre, Normalize(corner->p));
      spread = std::max(spread, std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    }
    bool near = false;
    for (const Hole& h : holes_) {
      float angle = std::acos(std::clamp(Dot(centre, h.axis), -1.0f, 1.0f));
      if (angle < std::asin(h.radius / kBallRadius) + spread + 0.02f) near = true;
    }
    if (near && refine > 0) {
      // Midpoints stay on the parent's flat face: the unrefined neighbours
      // share its edges, so nothing may bulge out of them.
      BallVertex ab = Mid(a, b, 0.5f), bc = Mid(b, c, 0.5f), ca = Mid(c, a, 0.5f);
      AddSphereTriangle(a, ab, ca, refine - 1);
      AddSphereTriangle(ab, b, bc, refine - 1);
      AddSphereTriangle(ca, bc, c, refine - 1);
      AddSphereTriangle(ab, bc, ca, refine - 1);
      return;
    }
    std::vector<BallVertex> poly = {a, b, c};
    for (size_t h = 0; h < holes_.size() && poly.size() >= 3; ++h) poly = Clip(poly, h);
    for (size_t i = 1; i + 1 < poly.size(); ++i) Emit(poly[0], poly[i], poly[i + 1]);
  }

  // Walls and floors of the holes, in the picture's dark cell.
  void AddHoleInsides() {
    float ds, dv;
    BallAtlasUv(kBallHoleCell, 0, 0, ds, dv);
    for (size_t h = 0; h < holes_.size(); ++h) {
      const Hole& hole = holes_[h];
      std::vector<std::pair<float, Vec3>> ring(rims_[h].begin(), rims_[h].end());
      std::sort(ring.begin(), ring.end(),
                [](const auto& x, const auto& y) { return x.first < y.first; });
      Vec3 bottomCentre = hole.axis * (RimDistance(hole) - hole.depth);
      for (size_t i = 0; i < ring.size(); ++i) {
        Vec3 top0 = ring[i].second, top1 = ring[(i + 1) % ring.size()].second;
        Vec3 bot0 = top0 - hole.axis * hole.depth, bot1 = top1 - hole.axis * hole.depth;
        Vec3 n0 = Normalize(hole.axis * Dot(top0, hole.axis) - top0);
        Vec3 n1 = Normalize(hole.axis * Dot(top1, hole.axis) - top1);
        mesh_.Quad(Corner{top0, n0, ds, dv}, Corner{top1, n1, ds, dv}, Corner{bot1, n1, ds, dv},
                   Corner{bot0, n0, ds, dv});
        mesh_.Tri(Corner{bottomCentre, hole.axis, ds, dv}, Corner{bot1, hole.axis, ds, dv},
                  Corner{bot0, hole.axis, ds, dv});
      }
    }
  }

 private:
  static float RimDistance(const Hole& h) {
    return std::sqrt(kBallRadius * kBallRadius - h.radius * h.radius);
  }
  // Positive inside the hole's opening, judged by direction: a point on a
  // refined triangle's flat face lies below the sphere, by more than the
  // opening's depth when the grid is coarse.
  float Inside(const BallVertex& v, const Hole& h) const {
    return Dot(Normalize(v.p), h.axis) - RimDistance(h) / kBallRadius;
  }

  std::vector<BallVertex> Clip(const std::vector<BallVertex>& poly, size_t h) {
    const Hole& hole = holes_[h];
    std::vector<BallVertex> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const BallVertex& a = poly[i];
      const BallVertex& b = poly[(i + 1) % poly.size()];
      float fa = Inside(a, hole), fb = Inside(b, hole);
      if (fa <= 0) out.push_back(a);
      if ((fa <= 0) != (fb <= 0)) out.push_back(RimPoint(a, b, h));
    }
    return out;
  }

  // Where an edge crosses the rim, snapped onto the exact rim circle. The
  // edge's ends are taken in a fixed order so both triangles sharing the edge
  // get the same point.
  BallVertex RimPoint(BallVertex a, BallVertex b, size_t h) {
    const Hole& hole = holes_[h];
    if (std::make_tuple(b.p.x, b.p.y, b.p.z) < std::make_tuple(a.p.x, a.p.y, a.p.z))
      std::swap(a, b);
    float fa = Inside(a, hole), fb = Inside(b, hole);
    BallVertex m = Mid(a, b, fa / (fa - fb));
    Vec3 radial = m.p - hole.axis * Dot(m.p, hole.axis);
    Vec3 rim = hole.axis * RimDistance(hole) + Normalize(radial) * hole.radius;
    m.p = rim;
    Vec3 u = Normalize(Cross(hole.axis, std::fabs(hole.axis.y) < 0.9f ? V(0, 1, 0) : V(1, 0, 0)));
    Vec3 w = Cross(hole.axis, u);
    float angle = std::atan2(Dot(radial, w), Dot(radial, u));
    rims_[h][angle] = rim;
    return m;
  }

  void Emit(const BallVertex& a, const BallVertex& b, const BallVertex& c) {
    auto corner = [](const BallVertex& v) { return Corner{v.p, Normalize(v.p), v.s, v.v}; };
    mesh_.Tri(corner(a), corner(b), corner(c));
  }

  Mesh& mesh_;
  std::vector<Hole> holes_;
  std::vector<std::map<float, Vec3>> rims_;
};

void MakeBall(Output& out) {
  Mesh m;
  Material ball = MakeMaterial("ball", "ball0000.bmp", V(1, 1, 1), 0.6f, 0.55f, 1.0f, 100, 0.04f);
  // Read only by the additive pass of the held ball while the player aims,
  // which it keeps to a ghost over the aim arrow (as the arm's materials).
  ball.diffuse[3] = 0.3f;
  m.BeginGroup("ball", m.AddMaterial(ball));
  BallBuilder builder(m, BallHoles());
  // A cube's six faces blown up onto the sphere, each cut at equal angles
  // and mapped to its own cell of the picture: every triangle lies on one
  // face, and texels keep about the same size all over the ball. Eight cuts
  // (about 1,450 triangles with the holes): at the largest the game shows a
  // ball, 200 pixels across on the carousel, twelve showed nothing more, and
  // the ten carousel balls are most of that screen's drawing.
  const int cuts = 8;
  for (int f = 0; f < 6; ++f) {
    Vec3 n, sAxis, vAxis;
    BallFaceAxes(f, n, sAxis, vAxis);
    auto grid = [&](int i, int j) {
      float a = std::tan((-0.25f + 0.5f * i / cuts) * kPi);
      float b = std::tan((-0.25f + 0.5f * j / cuts) * kPi);
      BallVertex vertex;
      vertex.p = Normalize(n + sAxis * a + vAxis * b) * kBallRadius;
      BallAtlasUv(f, a, b, vertex.s, vertex.v);
      return vertex;
    };
    for (int j = 0; j < cuts; ++j)
      for (int i = 0; i < cuts; ++i) {
        BallVertex a = grid(i, j), b = grid(i + 1, j), c = grid(i + 1, j + 1), d = grid(i, j + 1);
        builder.AddSphereTriangle(a, b, c, 2);
        builder.AddSphereTriangle(a, c, d, 2);
      }
  }
  builder.AddHoleInsides();
  out.Model("Ball.ms3d", m);
}

void MakeBallExtras(Output& out) {
  {  // Highlight: a cap just outside the ball's front half, mapped flat.
    Mesh m;
    Material glow = MakeMaterial("shine", "ballshine.bmp", V(1, 1, 1), 0, 0, 0, 0, 1);
    glow.diffuse[3] = 0.85f;
    m.BeginGroup("shine", m.AddMaterial(glow));
    const float r = 4.12f;
    m.Surface(24, 8, [&](float u, float v) {
      float a = u * 2 * kPi, polar = v * kPi / 2;
      Vec3 n = V(std::sin(polar) * std::cos(a), std::sin(polar) * std::sin(a), std::cos(polar));
      Vec3 p = n * r;
      return Corner{p, n, 0.5f + p.x / (2 * r), 0.5f - p.y / (2 * r)};
    });
    out.Model("BallShine.ms3d", m);
  }
  {  // Shadow under the ball on the lane plane.
    Mesh m;
    m.BeginGroup("shadow", m.AddMaterial(MakeMaterial("shadow", "", V(0, 0, 0), 1, 1)));
    m.Surface(24, 1, [](float u, float v) {
      float a = u * 2 * kPi;
      return Corner{V(3.6f * v * std::sin(a), 0.1f, 3.6f * v * std::cos(a)), V(0, 1, 0), u, v};
    });
    out.Model("BallShadow.ms3d", m);
  }
  {  // Shadow on the bottom of the gutter channel (origin on the channel's
     // centre line at the lane's height; the channel bottom is 4 lower).
    Mesh m;
    m.BeginGroup("shadow", m.AddMaterial(MakeMaterial("gutter shadow", "", V(0, 0, 0), 1, 1)));
    const float r = (4.5f * 4.5f + 16) / 8, cy = r - 4;
    m.Surface(24, 2, [&](float u, float v) {
      float a = u * 2 * kPi;
      float x = 2.8f * v * std::sin(a), z = 3.6f * v * std::cos(a);
      float y = cy - std::sqrt(r * r - x * x) - 0.2f + 0.15f;
      Vec3 n = Normalize(V(-x, cy - y, 0));
      return Corner{V(x, y, z), n, u, v};
    });
    out.Model("GutterShadow.ms3d", m);
  }
}

}  // namespace

void MakePinModels(Output& out) {
  {
    Mesh m;
    m.BeginGroup("pin", m.AddMaterial(PinMaterial(0.05f)));
    // Every other ring of the profile and 20 sides: smooth under Gouraud
    // shading at any distance the game shows, at a third of the triangles of
    // the full profile (ten pins and their shadows are drawn every frame).
    m.Lathe(V(0, -7.5f, 0), ScaledProfile(1, 2), 20, 0.5f, 1.5f);
    out.Model("Pin.ms3d", m);
  }
  {  // The same pin for the "Night Glow" style: its colours come from the
     // material's emission, so the fluorescent picture shines at full
     // strength on the unlit side too. The game reads this file only once its
     // catalogue loads that style from it (Pin.ms3d's material is shared by
     // all four styles, which differ only by their texture).
    Mesh m;
    m.BeginGroup("pin", m.AddMaterial(NightGlowMaterial()));
    m.Lathe(V(0, -7.5f, 0), ScaledProfile(1, 2), 20, 0.5f, 1.5f);
    out.Model("NightGlowPin.ms3d", m);
  }
  {  // Fewer sides: only its flattened outline is ever seen.
    Mesh m;
    m.BeginGroup("shadow", m.AddMaterial(MakeMaterial("pin shadow", "", V(0, 0, 0), 1, 1)));
    m.Lathe(V(0, -7.5f, 0), ScaledProfile(1, 2), 12);
    out.Model("PinShadow.ms3d", m);
  }
  // The pins and the shadow the game draws where a pin is drawn less than 40
  // pixels tall (from the stance, the low and the overhead views): every
  // fourth ring and 12 sides are within a fifth of a pixel of the full pin
  // there, at a third of its triangles.
  {
    Mesh m;
    m.BeginGroup("pin", m.AddMaterial(PinMaterial(0.05f)));
    m.Lathe(V(0, -7.5f, 0), ScaledProfile(1, 4), 12, 0.5f, 1.5f);
    out.Model("PinFar.ms3d", m);
  }
  {
    Mesh m;
    m.BeginGroup("pin", m.AddMaterial(NightGlowMaterial()));
    m.Lathe(V(0, -7.5f, 0), ScaledProfile(1, 4), 12, 0.5f, 1.5f);
    out.Model("NightGlowPinFar.ms3d", m);
  }
  {
    Mesh m;
    m.BeginGroup("shadow", m.AddMaterial(MakeMaterial("pin shadow", "", V(0, 0, 0), 1, 1)));
    m.Lathe(V(0, -7.5f, 0), ScaledProfile(1, 4), 8);
    out.Model("PinShadowFar.ms3d", m);
  }
  {  // Menu cursor: a pin 2 tall pointing up its axis, which the menu turns
     // 45 degrees to the upper left. The menus' hit boxes lie below and to the
     // right of their texts, so the tip sits 0.9 up and 0.9 left of the point
     // the cursor position names: with the tip on an item's text, that point
     // is inside the item's box, also for the bottom items, whose boxes end
     // 0.25 above the cursor's lower limit.
    Mesh m;
    m.BeginGroup("pin", m.AddMaterial(PinMaterial(0.25f)));
    const float tip = 0.9f * std::sqrt(2.0f);
    m.Lathe(V(0, tip - 2, 0), ScaledProfile(2.0f / 15, 2), 14, 0.5f, 1.5f);
    out.Model("MousePin.ms3d", m);
  }
}

void MakeBallModels(Output& out) {
  MakeBall(out);
  MakeBallExtras(out);
}
