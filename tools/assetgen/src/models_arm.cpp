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

// A tapering finger or thumb through the points (radius r0 at the first,
// r1 at the last), 8 sides, a small ball at every joint and at the tip.
void Digit(Mesh& m, const std::vector<Vec3>& path, float r0, float r1) {
  const int sides = 8;
  const size_t n = path.size();
  auto radius = [&](size_t i) { return r0 + (r1 - r0) * i / (n - 1); };
  for (size_t i = 0; i + 1 < n; ++i) {
    Vec3 along = Normalize(path[i + 1] - path[i]);
    Vec3 side = Normalize(Cross(along, std::fabs(along.y) < 0.9f ? V(0, 1, 0) : V(1, 0, 0)));
    Vec3 up = Cross(side, along);
    float ra = radius(i), rb = radius(i + 1);
    m.Surface(sides, 1, [&](float u, float v) {
      float a = u * 2 * kPi;
      Vec3 nrm = side * std::cos(a) + up * std::sin(a);
      return Corner{Lerp(path[i], path[i + 1], v) + nrm * (ra + (rb - ra) * v), nrm, u, v};
    });
  }
  for (size_t i = 1; i < n; ++i) {
    float r = radius(i);
    m.Surface(sides, 4, [&](float u, float v) {
      float a = u * 2 * kPi, b = v * kPi;
      Vec3 nrm = V(std::sin(b) * std::cos(a), std::cos(b), std::sin(b) * std::sin(a));
      return Corner{path[i] + nrm * r, nrm, u, v};
    });
  }
}

// The hand after the release, hanging from the wrist at the origin: a palm
// 3.1 wide and 3.8 long, four jointed fingers curling a little forward (-z)
// and a thumb set off the palm's inner side.
void MakeOpenHand(Output& out) {
  Mesh m;
  m.BeginGroup("hand", m.AddMaterial(Skin()));
  // Palm: a flattened, squared-off ellipsoid, so its lower corners carry the
  // knuckles of the outer fingers.
  const Vec3 palm = V(0, -1.9f, 0);
  auto squared = [](float c) { return std::copysign(std::pow(std::fabs(c), 0.55f), c); };
  m.Surface(12, 8, [&](float u, float v) {
    float a = u * 2 * kPi, b = v * kPi;
    Vec3 d = V(std::sin(b) * std::cos(a), std::cos(b), std::sin(b) * std::sin(a));
    Vec3 p = palm + V(1.55f * squared(d.x), 1.95f * squared(d.y), 0.55f * d.z);
    Vec3 nrm = Normalize(V(d.x / 1.55f, d.y / 1.95f, d.z / 0.55f));
    return Corner{p, nrm, u, v};
  });
  // Fingers from index (inner side, -x) to little: three bones each, the
  // middle finger longest, every joint bent a little further forward.
  const float lengths[4][3] = {
      {1.5f, 0.95f, 0.75f}, {1.65f, 1.05f, 0.8f}, {1.5f, 1.0f, 0.75f}, {1.15f, 0.75f, 0.6f}};
  const float radii[4] = {0.34f, 0.35f, 0.33f, 0.29f};
  for (int f = 0; f < 4; ++f) {
    float x = -1.1f + f * 0.73f;
    std::vector<Vec3> path = {V(x, -3.4f, -0.05f)};
    float bend = 0.15f;
    for (int k = 0; k < 3; ++k) {
      Vec3 dir = V(0.04f * (f - 1.5f), -std::cos(bend), -std::sin(bend));
      path.push_back(path.back() + dir * lengths[f][k]);
      bend += 0.3f;
    }
    Digit(m, path, radii[f], radii[f] * 0.8f);
  }
  // Thumb: from the heel of the palm, out past its inner edge and forward.
  Digit(m, {V(-1.0f, -0.9f, -0.2f), V(-1.85f, -1.8f, -0.55f), V(-2.3f, -2.7f, -0.95f),
            V(-2.45f, -3.4f, -1.3f)},
        0.46f, 0.34f);
  // Wrist into the palm.
  Tube(m, {V(0, 0.6f, 0), V(0, -0.6f, 0)}, 1.0f);
  out.Model("HandInBall_hand_done.ms3d", m);
}

}  // namespace

void MakeArmModels(Output& out) {
  MakeUpperArm(out);
  MakeForearm(out);
  MakeGrippingHand(out);
  MakeOpenHand(out);
}
