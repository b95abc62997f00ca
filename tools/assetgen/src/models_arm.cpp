// The bowler's arm: upper arm (shoulder at the origin, elbow 10.25 down -y),
// forearm (wrist 8.25 down), and the hand at the wrist, gripping a ball whose
// centre is 2 below and 4 toward -z, or open after the release.
#include <cmath>

#include "output.h"

namespace {

// While the player aims, the arm, hand and held ball are drawn additively,
// weighted by their diffuse alpha: at this weight they stay a faint ghost,
// and the aim arrow that runs under them to the aim marker keeps its colour.
constexpr float kGhostAlpha = 0.3f;

Material Ghosted(Material m) {
  m.diffuse[3] = kGhostAlpha;
  return m;
}

Material Skin() {
  return Ghosted(MakeMaterial("skin", "skin.bmp", V(1, 1, 1), 0.7f, 0.6f, 0.2f, 12, 0.04f));
}

// A tube of radius r through the points, with round ends.
void Tube(Mesh& m, const std::vector<Vec3>& path, float r) {
  const int sides = 10;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    Vec3 along = Normalize(path[i + 1] - path[i]);
    Vec3 side = Normalize(Cross(along, std::fabs(along.y) < 0.9f ? V(0, 1, 0) : V(1, 0, 0)));
    Vec3 up = Cross(side, along);
    m.Surface(sides, 1, [&](float u, float v) {
      float a = u * 2 * kPi;
      Vec3 n = side * std::cos(a) + up * std::sin(a);
      return Corner{Lerp(path[i], path[i + 1], v) + n * r, n, u, v};
    });
  }
  // A ball at every joint as well as at the ends, so bends show no seams.
  for (const Vec3& c : path) {
    m.Surface(sides, 4, [&](float u, float v) {
      float a = u * 2 * kPi, b = v * kPi;
      Vec3 n = V(std::sin(b) * std::cos(a), std::cos(b), std::sin(b) * std::sin(a));
      return Corner{c + n * r, n, u, v};
    });
  }
}

// Points along the ball's surface (radius `r` about `centre`) between two
// directions given as elevation and azimuth in degrees.
std::vector<Vec3> AlongBall(Vec3 centre, float r, float e0, float a0, float e1, float a1) {
  std::vector<Vec3> pts;
  for (int i = 0; i <= 6; ++i) {
    float t = i / 6.0f;
    float e = (e0 + (e1 - e0) * t) * kPi / 180, a = (a0 + (a1 - a0) * t) * kPi / 180;
    pts.push_back(centre +
                  V(std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)) * r);
  }
  return pts;
}

void MakeUpperArm(Output& out) {
  Mesh m;
  m.BeginGroup("sleeve", m.AddMaterial(Ghosted(MakeMaterial("sleeve", "sleeve.bmp", V(1, 1, 1), 0.7f,
                                                            0.6f, 0.15f, 10, 0.04f))));
  m.Lathe(V(0, -10.25f, 0),
          {{0, -0.6f},
           {1.1f, -0.45f},
           {1.6f, 0.2f},
           {1.75f, 3},
           {2.0f, 7},
           {2.15f, 10.25f},
           {1.6f, 11.1f},
           {0, 11.5f}},
          14);
  out.Model("HandInBall_uparm.ms3d", m);
}

void MakeForearm(Output& out) {
  Mesh m;
  m.BeginGroup("forearm", m.AddMaterial(Skin()));
  m.Lathe(V(0, -8.25f, 0),
          {{0, -0.4f},
           {0.95f, -0.3f},
           {1.1f, 0.3f},
           {1.45f, 4.5f},
           {1.6f, 7.6f},
           {1.2f, 8.6f},
           {0, 8.85f}},
          14);
  out.Model("HandInBall_forearm.ms3d", m);
}

// The gripping hand hugs the ball over the finger holes, which face the wrist.
void MakeGrippingHand(Output& out) {
  Mesh m;
  m.BeginGroup("hand", m.AddMaterial(Skin()));
  const Vec3 ball = V(0, -2, -4);
  // Palm: a thick shell over the ball from below the thumb hole to past the
  // finger holes.
  const float inner = 4.15f, outer = 5.0f;
  auto dir = [](float e, float a) {
    e *= kPi / 180;
    a *= kPi / 180;
    return V(std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a));
  };
  const float e0 = -18, e1 = 48, a0 = -24, a1 = 24;
  for (float radius : {outer, inner}) {
    float facing = radius == outer ? 1.0f : -1.0f;
    m.Surface(8, 8, [&](float u, float v) {
      Vec3 d = dir(e1 + (e0 - e1) * v, a0 + (a1 - a0) * u);
      float bulge = radius == outer ? 0.35f * std::sin(u * kPi) * std::sin(v * kPi) : 0;
      return Corner{ball + d * (radius + bulge), d * facing, u, v};
    });
  }
  // Close the shell's four edges.
  auto edge = [&](auto point, Vec3 normalHint) {
    m.Surface(8, 1, [&](float u, float v) {
      Vec3 d = point(u);
      return Corner{ball + d * (inner + (outer - inner) * v), normalHint, u, v};
    });
  };
  edge([&](float u) { return dir(e0, a0 + (a1 - a0) * u); }, V(0, -1, 0.3f));
  edge([&](float u) { return dir(e1, a0 + (a1 - a0) * u); }, V(0, 1, -0.6f));
  edge([&](float u) { return dir(e1 + (e0 - e1) * u, a0); }, V(-1, 0, 0));
  edge([&](float u) { return dir(e1 + (e0 - e1) * u, a1); }, V(1, 0, 0));
  // Index finger and little finger spread over the ball; the thumb wraps the
  // side.
  Tube(m, AlongBall(ball, 4.5f, 46, -18, 78, -30), 0.42f);
  Tube(m, AlongBall(ball, 4.5f, 46, 17, 70, 30), 0.36f);
  Tube(m, AlongBall(ball, 4.5f, -10, -26, 10, -52), 0.5f);
  // Wrist into the palm.
  Tube(m, {V(0, 0.6f, 0.3f), V(0, -0.3f, -0.1f)}, 1.05f);
  out.Model("HandInBall_hand.ms3d", m);
}

void MakeOpenHand(Output& out) {
  Mesh m;
  m.BeginGroup("hand", m.AddMaterial(Skin()));
  // Palm hanging from the wrist, turned a little toward -z, fingers straight.
  m.Box(V(-1.5f, -3.6f, -0.45f), V(1.5f, 0.2f, 0.45f));
  for (int f = 0; f < 4; ++f) {
    float x = -1.1f + f * 0.73f;
    float len = f == 0 || f == 3 ? 2.4f : 2.9f;
    Tube(m, {V(x, -3.6f, 0), V(x, -3.6f - len * 0.7f, -len * 0.7f)}, 0.33f);
  }
  Tube(m, {V(-1.5f, -1.2f, 0), V(-2.6f, -2.6f, -0.9f)}, 0.4f);
  Tube(m, {V(0, 0.6f, 0), V(0, -0.6f, 0)}, 1.05f);
  out.Model("HandInBall_hand_done.ms3d", m);
}

}  // namespace

void MakeArmModels(Output& out) {
  MakeUpperArm(out);
  MakeForearm(out);
  MakeGrippingHand(out);
  MakeOpenHand(out);
}
