// One lane unit in inches: x across, y up, z along the lane toward the bowler,
// the head pin at z 0. The game repeats units every 132 across; a unit holds
// a pair of lanes 66 apart (the player's at x 0 and its partner at x 66, which
// share the ball return between them), so the hall is a row of lanes with a
// 6-inch capping between neighbours. The unit spans x -33..99.
#include <cmath>

#include "game/shell/state/lane_geometry.h"
#include "output.h"

namespace {

// Lane surface pieces: pin deck, pine, heads (with arrows and dots) and the
// approach, each its own picture so the markings need no decals. Where the
// game plays on them, the measures are the game's own.
constexpr float kPitBack = -57.5f, kPitFloor = -12;
constexpr float kDeckEnd = 46, kHeadsStart = 566, kApproachEnd = 1111;
// Wider than a real foul line so it still shows as a line from the stance.
constexpr float kFoulWidth = 3;
constexpr float kGutterHalf = 4.5f;
constexpr float kKickback = 29, kKickbackFront = 18, kKickbackTop = 48;
constexpr float kCappingTop = 1;
constexpr float kLanePitch = 66, kHalfPitch = 33;

int Cells(float length, float cell) { return std::max(1, static_cast<int>(length / cell + 0.5f)); }

// The game lights each corner, so the boards' highlight (the gloss lights'
// mirror image, some 14 inches wide and ten times as long) needs corners
// every 6 inches across; every 8 feet along is enough.
void LaneStrip(Mesh& m, float xc, float x0, float x1, float z0, float z1, float vRepeats) {
  m.Rect(V(xc + x0, 0, z0), V(x1 - x0, 0, 0), V(0, 0, z1 - z0), V(0, 1, 0), Cells(x1 - x0, 6),
         Cells(z1 - z0, 96), 0, 1, 0, vRepeats);
}

// The round channel: a circular arc whose bottom lets a ball centre sit at
// height 0 and whose edges meet the lane at y 0.
void Gutter(Mesh& m, float xLane, float side) {
  const float r = (kGutterHalf * kGutterHalf + 16) / 8;  // through (±4.5, 0) and (0, -4)
  const float cy = r - 4;
  const float phi0 = std::asin(kGutterHalf / r);
  const float xc = xLane + side * kGutterBottomX;
  const float len = kFoulLineY - kPitEdgeY;
  m.Surface(8, Cells(len, 48), [&](float u, float v) {
    float phi = -phi0 + 2 * phi0 * u;
    Vec3 p = V(xc + r * std::sin(phi), cy - r * std::cos(phi), kPitEdgeY + v * len);
    return Corner{p, V(-std::sin(phi), std::cos(phi), 0), u, v * len / 64};
  });
  // End wall at the foul line, seen from the pin side.
  for (int i = 0; i < 10; ++i) {
    float a = -phi0 + 2 * phi0 * i / 10, b = -phi0 + 2 * phi0 * (i + 1) / 10;
    Vec3 n = V(0, 0, -1);
    m.Tri(Corner{V(xc, 0, kFoulLineY), n, 0.5f, 0},
          Corner{V(xc + r * std::sin(a), cy - r * std::cos(a), kFoulLineY), n, 0, 1},
          Corner{V(xc + r * std::sin(b), cy - r * std::cos(b), kFoulLineY), n, 1, 1});
  }
}

// The division wall at the pit beside the lane, out to the middle of the
// capping (its other half belongs to the neighbouring lane).
void Kickback(Mesh& m, float xLane, float side) {
  const float x = xLane + side * kKickback, outer = xLane + side * kHalfPitch;
  const float len = kKickbackFront - kPitBack;
  // Inner face toward the lane.
  m.Rect(V(x, kKickbackTop, kPitBack), V(0, 0, len), V(0, kPitFloor - kKickbackTop, 0),
         V(-side, 0, 0), Cells(len, 20), 3, 0, len / 40, 0, 1);
  // Front toward the bowler.
  m.Rect(V(x, kKickbackTop, kKickbackFront), V(outer - x, 0, 0), V(0, -3 - kKickbackTop, 0),
         V(0, 0, 1), 1, 3, 0, 0.5f, 0, 1);
  // Top.
  m.Rect(V(x, kKickbackTop, kPitBack), V(outer - x, 0, 0), V(0, 0, len), V(0, 1, 0), 1, 3, 0,
         0.5f, 0, 2);
}

// Half of the 6-inch capping between neighbouring gutters, from the gutter's
// outer edge to the capping's centre line; texture v runs 0 at the gutter to
// 0.5 at the centre line, so two halves meet in one picture.
void Capping(Mesh& m, float xLane, float side) {
  const float x0 = xLane + side * (kGutterBottomX + kGutterHalf), x1 = xLane + side * kHalfPitch;
  const float len = kFoulLineY - kKickbackFront;
  m.Surface(1, Cells(len, 48), [&](float u, float v) {
    float x = x0 + (x1 - x0) * u, z = kKickbackFront + v * len;
    return Corner{V(x, kCappingTop, z), V(0, 1, 0), v * len / 64, 0.5f * u};
  });
  // Edge over the gutter and the end at the foul line.
  m.Rect(V(x0, kCappingTop, kKickbackFront), V(0, 0, len), V(0, -kCappingTop, 0), V(-side, 0, 0),
         Cells(len, 48), 1, 0, len / 64, 0.02f, 0.04f);
  m.Rect(V(x0, kCappingTop, kFoulLineY), V(x1 - x0, 0, 0), V(0, -kCappingTop, 0), V(0, 0, 1), 1, 1,
         0, 1, 0.02f, 0.04f);
}

struct LaneMaterials {
  int deck, pine, heads, approach, gutter, capping, kickback, curtain, foul;
};

// One lane centred on x = xLane, from the back of its pit to the end of its
// approach, with gutters, half cappings and half kickbacks on both sides.
void LaneBed(Mesh& m, float xLane, const LaneMaterials& mat) {
  m.BeginGroup("deck", mat.deck);
  LaneStrip(m, xLane, -kLaneEdgeX, kLaneEdgeX, kPitEdgeY, kDeckEnd, 1);
  m.Rect(V(xLane - kLaneEdgeX, 0, kPitEdgeY), V(2 * kLaneEdgeX, 0, 0), V(0, kPitFloor, 0),
         V(0, 0, -1), 1, 1, 0, 1, 0, 0.02f);
  m.BeginGroup("pine", mat.pine);
  LaneStrip(m, xLane, -kLaneEdgeX, kLaneEdgeX, kDeckEnd, kHeadsStart, 8);
  m.BeginGroup("heads", mat.heads);
  LaneStrip(m, xLane, -kLaneEdgeX, kLaneEdgeX, kHeadsStart, kFoulLineY, 1);
  m.BeginGroup("foul line", mat.foul);
  m.Rect(V(xLane - kHalfPitch, 0, kFoulLineY), V(2 * kHalfPitch, 0, 0), V(0, 0, kFoulWidth),
         V(0, 1, 0), 4, 1);
  m.BeginGroup("approach", mat.approach);
  m.Rect(V(xLane - kHalfPitch, 0, kFoulLineY + kFoulWidth), V(2 * kHalfPitch, 0, 0),
         V(0, 0, kApproachEnd - kFoulLineY - kFoulWidth), V(0, 1, 0), 2,
         Cells(kApproachEnd - kFoulLineY, 24));
  m.BeginGroup("gutters", mat.gutter);
  Gutter(m, xLane, 1);
  Gutter(m, xLane, -1);
  m.BeginGroup("capping", mat.capping);
  Capping(m, xLane, 1);
  Capping(m, xLane, -1);
  m.BeginGroup("kickbacks", mat.kickback);
  Kickback(m, xLane, 1);
  Kickback(m, xLane, -1);
  m.BeginGroup("pit", mat.curtain);
  m.Rect(V(xLane - kKickback, kPitFloor, kPitBack), V(2 * kKickback, 0, 0),
         V(0, 0, kPitEdgeY - kPitBack), V(0, 1, 0), 2, 1, 0, 2, 0, 0.5f);
  m.Rect(V(xLane - kKickback, kKickbackTop, kPitBack), V(2 * kKickback, 0, 0),
         V(0, kPitFloor - kKickbackTop, 0), V(0, 0, 1), 4, 3, 0, 2, 0, 1);
}

// A standing rack on the deck of the lane centred on x = xLane: ten light pins
// (every seventh ring of the profile, 5 sides), for lanes the game sets no pins
// on. They are only ever seen 900 inches away or more, a few pixels wide.
void AddStandingRack(Mesh& m, float xLane) {
  auto full = PinProfile();
  std::vector<std::pair<float, float>> profile;
  for (size_t i = 0; i < full.size(); ++i)
    if (i % 7 == 0 || i + 1 == full.size()) profile.push_back(full[i]);
  for (const auto& spot : kPinSpots)
    m.Lathe(V(xLane + spot[0], 0, spot[1]), profile, 5, 0.5f, 1.5f);
}

int StandingPinMaterial(Mesh& m) {
  return m.AddMaterial(MakeMaterial("pin", "pin.bmp", V(1, 1, 1), 0.75f, 0.5f, 0.9f, 70, 0.05f));
}

void MakeLane(Output& out) {
  Mesh m;
  auto lit = [&](const char* name, const char* texture, float ambient, float diffuse, float specular,
                 float shine, float emission) {
    return m.AddMaterial(
        MakeMaterial(name, texture, V(1, 1, 1), ambient, diffuse, specular, shine, emission));
  };
  LaneMaterials mat;
  // The lane's finish is a near mirror (GL's sharpest highlight); the
  // approach is waxed, not oiled.
  mat.deck = lit("pin deck", "lanedeck.bmp", 1.1f, 0.45f, 0.6f, 128, 0.16f);
  mat.pine = lit("pine", "lanepine.bmp", 1.05f, 0.45f, 0.6f, 128, 0.12f);
  mat.heads = lit("heads", "laneheads.bmp", 1.1f, 0.45f, 0.6f, 128, 0.12f);
  mat.approach = lit("approach", "laneapproach.bmp", 1.05f, 0.5f, 0.15f, 30, 0.12f);
  mat.gutter = lit("gutter", "gutter.bmp", 1.0f, 0.8f, 0.8f, 60, 0.05f);
  mat.capping = lit("capping", "capping.bmp", 1.0f, 0.7f, 0.5f, 30, 0.1f);
  mat.kickback = lit("kickback", "kickback.bmp", 1.0f, 0.8f, 0.3f, 20, 0.1f);
  mat.curtain = lit("curtain", "curtain.bmp", 1.0f, 0.6f, 0, 0, 0);
  mat.foul = m.AddMaterial(MakeMaterial("foul line", "", Hex(0x0C0C0C), 1, 1, 0.6f, 50));
  int pins = StandingPinMaterial(m);
  LaneBed(m, 0, mat);
  LaneBed(m, kLanePitch, mat);
  // The player's own deck gets the game's pins, a neighbouring unit's first
  // deck StandingRack.ms3d; the partner's stands ready here.
  m.BeginGroup("partner's pins", pins);
  AddStandingRack(m, kLanePitch);
  out.Model("Lane.ms3d", m);
}

// Ceiling, masking unit and fascia over the unit's two lanes. The ceiling is
// dark with small downlights (over each lane and each capping), so the lane
// is the brightest thing in view; the masking unit over the pin decks frames
// each lane with its own panel and lights its deck from a light box below.
void MakeCeiling(Output& out) {
  Mesh m;
  int tiles =
      m.AddMaterial(MakeMaterial("ceiling", "ceiling.bmp", V(1, 1, 1), 0.5f, 0.2f, 0, 0, 0.45f));
  int masking = m.AddMaterial(
      MakeMaterial("masking", "masking.bmp", V(1, 1, 1), 0.6f, 0.4f, 0.3f, 20, 0.4f));
  int fascia =
      m.AddMaterial(MakeMaterial("fascia", "fascia.bmp", V(1, 1, 1), 0.8f, 0.5f, 0, 0, 0.25f));
  int lightBox =
      m.AddMaterial(MakeMaterial("deck lights", "decklight.bmp", V(1, 1, 1), 0.4f, 0.1f, 0, 0, 0.9f));
  // The masking's lower edge leaves the raised pinsetter deck (pins held at
  // 29, the housing up to 43) in sight of the follow camera.
  const float top = 110, front = 18.5f, maskTop = 88, maskBottom = 47;
  const float x0 = -kHalfPitch, width = 2 * kLanePitch;
  m.BeginGroup("ceiling", tiles);
  const float len = 1111 - front;
  // One picture per 33 across and 96 along, its light in the middle: lights
  // over each lane's centre line and over each capping.
  m.Rect(V(x0, top, front), V(width, 0, 0), V(0, 0, len), V(0, -1, 0), 4, Cells(len, 48), -0.5f,
         3.5f, 0, len / 96);
  m.BeginGroup("masking", masking);
  m.Rect(V(x0, maskTop, front), V(width, 0, 0), V(0, maskBottom - maskTop, 0), V(0, 0, 1), 6, 2, 0,
         1, 0, 1);
  m.BeginGroup("fascia", fascia);
  m.Rect(V(x0, top, front), V(width, 0, 0), V(0, maskTop - top, 0), V(0, 0, 1), 4, 1, 0, 4, 0, 1);
  m.BeginGroup("deck lights", lightBox);
  m.Rect(V(x0, maskBottom, front - 14.5f), V(width, 0, 0), V(0, 0, 14.5f), V(0, -1, 0), 4, 1, 0, 2,
         0, 1);
  out.Model("Ceiling.ms3d", m);
}

// The rack the game stands on the first deck of each neighbouring unit: a rack
// in the lane model would stand on the player's deck too.
void MakeStandingRack(Output& out) {
  Mesh m;
  m.BeginGroup("standing pins", StandingPinMaterial(m));
  AddStandingRack(m, 0);
  out.Model("StandingRack.ms3d", m);
}

// A side wall with its mural.
void MakeWall(Output& out, const char* name, const char* texture, float x, float facing) {
  Mesh m;
  int mural =
      m.AddMaterial(MakeMaterial("mural", texture, V(1, 1, 1), 0.9f, 0.7f, 0.1f, 10, 0.25f));
  m.BeginGroup("wall", mural);
  const float z0 = -60, z1 = 1111, len = z1 - z0;
  m.Surface(Cells(len, 40), 3, [&](float u, float v) {
    float z = z0 + u * len;
    return Corner{V(x, 110 * (1 - v), z), V(facing, 0, 0), facing < 0 ? z / 260 : -z / 260, v};
  });
  out.Model(name, m);
}

// The hood's outline in its own plane: a rectangle with a round top, from the
// bottom left up over the top and down to the bottom right, then back along
// the bottom. Parts have fixed point counts so two outlines match point by point.
std::vector<std::pair<float, float>> HoodOutline(float halfWidth, float bottom, float shoulder) {
  std::vector<std::pair<float, float>> pts;
  for (int i = 0; i < 4; ++i) pts.emplace_back(-halfWidth, bottom + (shoulder - bottom) * i / 4);
  for (int i = 0; i <= 16; ++i) {
    float a = kPi - kPi * i / 16;
    pts.emplace_back(halfWidth * std::cos(a), shoulder + halfWidth * std::sin(a));
  }
  for (int i = 1; i <= 4; ++i) pts.emplace_back(halfWidth, shoulder + (bottom - shoulder) * i / 4);
  for (int i = 1; i < 6; ++i) pts.emplace_back(halfWidth - 2 * halfWidth * i / 6, bottom);
  return pts;
}

void MakeBallReturn(Output& out) {
  const float cx = 34.5f;
  Mesh m;
  int hood = m.AddMaterial(
      MakeMaterial("hood", "returnhood.bmp", V(1, 1, 1), 0.75f, 0.6f, 0.9f, 80, 0.08f));
  int steel =
      m.AddMaterial(MakeMaterial("steel", "returnbody.bmp", V(1, 1, 1), 0.7f, 0.55f, 0.8f, 60, 0));
  int chrome =
      m.AddMaterial(MakeMaterial("rails", "chrome.bmp", V(1, 1, 1), 0.7f, 0.6f, 1.0f, 90, 0));

  // Hood where the balls come up at z 780: shell, back and front with its arch.
  const float hz0 = 768, hz1 = 792;
  auto outer = HoodOutline(7, 0, 13);
  auto inner = HoodOutline(5, 5, 12);
  const int n = static_cast<int>(outer.size());
  m.BeginGroup("hood", hood);
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    if (outer[i].second == 0 && outer[j].second == 0) continue;  // open bottom
    Vec3 a = V(cx + outer[i].first, outer[i].second, hz0),
         b = V(cx + outer[j].first, outer[j].second, hz0);
    Vec3 mid =
        V((outer[i].first + outer[j].first) / 2, (outer[i].second + outer[j].second) / 2 - 10, 0);
    Vec3 na = Normalize(V(outer[i].first, outer[i].second - 10, 0));
    Vec3 nb = Normalize(V(outer[j].first, outer[j].second - 10, 0));
    if (outer[i].first == outer[j].first) na = nb = Normalize(V(mid.x, 0, 0));
    float si = static_cast<float>(i) / n, sj = static_cast<float>(i + 1) / n;
    m.Quad(Corner{a, na, si, 0}, Corner{b, nb, sj, 0}, Corner{b + V(0, 0, hz1 - hz0), nb, sj, 1},
           Corner{a + V(0, 0, hz1 - hz0), na, si, 1});
  }
  for (int i = 0; i < n; ++i) {  // front plate between the outlines
    int j = (i + 1) % n;
    auto P = [&](const std::pair<float, float>& q) { return V(cx + q.first, q.second, hz1); };
    Vec3 f = V(0, 0, 1);
    m.Quad(Corner{P(outer[i]), f, 0.1f, 0.3f}, Corner{P(outer[j]), f, 0.1f, 0.3f},
           Corner{P(inner[j]), f, 0.1f, 0.3f}, Corner{P(inner[i]), f, 0.1f, 0.3f});
    Vec3 b = V(0, 0, -1);
    Vec3 c = V(cx, 10, hz0);
    m.Tri(Corner{c, b, 0.1f, 0.3f},
          Corner{V(cx + outer[i].first, outer[i].second, hz0), b, 0.1f, 0.3f},
          Corner{V(cx + outer[j].first, outer[j].second, hz0), b, 0.1f, 0.3f});
  }

  // Body under the rack.
  m.BeginGroup("body", steel);
  const float bz0 = hz1, bz1 = 926;
  const std::vector<std::pair<float, float>> section = {{-6.5f, 0},   {-5.8f, 4.2f}, {-4.6f, 5.5f},
                                                        {4.6f, 5.5f}, {5.8f, 4.2f},  {6.5f, 0}};
  for (size_t i = 0; i + 1 < section.size(); ++i) {
    Vec3 a = V(cx + section[i].first, section[i].second, bz0);
    Vec3 b = V(cx + section[i + 1].first, section[i + 1].second, bz0);
    Vec3 edge = b - a;
    Vec3 nrm = Normalize(V(edge.y, -edge.x, 0));
    if (Dot(nrm, V(a.x + b.x - 2 * cx, a.y + b.y - 2, 0)) < 0) nrm = -nrm;
    m.Surface(1, Cells(bz1 - bz0, 24), [&](float u, float v) {
      Vec3 p = Lerp(a, b, u) + V(0, 0, v * (bz1 - bz0));
      return Corner{p, nrm, u, v * 4};
    });
  }
  for (float z : {bz0, bz1}) {
    Vec3 f = V(0, 0, z == bz0 ? -1.0f : 1.0f);
    for (size_t i = 0; i + 1 < section.size(); ++i)
      m.Tri(Corner{V(cx, 2, z), f, 0.5f, 0.5f},
            Corner{V(cx + section[i].first, section[i].second, z), f, 0, 0},
            Corner{V(cx + section[i + 1].first, section[i + 1].second, z), f, 1, 0});
  }

  // Two rails a ball of radius 4 rests on with its centre at height 11.5.
  m.BeginGroup("rails", chrome);
  const float railR = 0.6f, railDx = 2.6f;
  const float railY = 11.5f - std::sqrt((4 + railR) * (4 + railR) - railDx * railDx);
  for (float side : {-1.0f, 1.0f}) {
    float x = cx + side * railDx;
    m.Surface(8, Cells(bz1 - 5 - bz0, 24), [&](float u, float v) {
      float a = u * 2 * kPi;
      Vec3 nrm = V(std::cos(a), std::sin(a), 0);
      return Corner{V(x, railY, bz0) + nrm * railR + V(0, 0, v * (bz1 - 5 - bz0)), nrm, u, v * 4};
    });
    for (float z : {800.0f, 860.0f, 915.0f})
      m.Box(V(x - 0.4f, 5.5f, z - 0.5f), V(x + 0.4f, railY, z + 0.5f), "y-");
  }
  // Stop where the ball comes to rest at z 915.
  m.Box(V(cx - 3.2f, 5.5f, 919.2f), V(cx + 3.2f, 9.5f, 920.6f), "y-");
  out.Model("BallReturn.ms3d", m);

  // The shading pass: the inside of the hood's arch, darkened by its alpha.
  Mesh s;
  Material shade = MakeMaterial("shade", "returnshade.bmp", V(1, 1, 1), 0.6f, 0.6f);
  shade.diffuse[3] = 0.45f;
  s.BeginGroup("hood inside", s.AddMaterial(shade));
  const int ni = static_cast<int>(inner.size());
  const float tz0 = 770;
  for (int i = 0; i < ni; ++i) {
    int j = (i + 1) % ni;
    Vec3 a = V(cx + inner[i].first, inner[i].second, tz0),
         b = V(cx + inner[j].first, inner[j].second, tz0);
    Vec3 centre = V(cx, 10, 0);
    Vec3 na = Normalize(V(centre.x - a.x, centre.y - a.y, 0));
    Vec3 nb = Normalize(V(centre.x - b.x, centre.y - b.y, 0));
    s.Quad(Corner{a, na, 0, 1}, Corner{b, nb, 1, 1}, Corner{b + V(0, 0, hz1 - tz0), nb, 1, 0},
           Corner{a + V(0, 0, hz1 - tz0), na, 0, 0});
    Vec3 f = V(0, 0, 1);
    s.Tri(Corner{V(cx, 10, tz0), f, 0.5f, 1}, Corner{a, f, 0.5f, 1}, Corner{b, f, 0.5f, 1});
  }
  out.Model("BallReturnShader.ms3d", s);
}

}  // namespace

void MakeLaneModels(Output& out) {
  MakeLane(out);
  MakeStandingRack(out);
  MakeCeiling(out);
}

void MakeHallModels(Output& out) {
  // Drawn at x +396 and -264: the right wall stands past the last unit's
  // partner lane (world x 363), the left wall at world x -165.
  MakeWall(out, "RightWall.ms3d", "muralright.bmp", -kHalfPitch, -1);
  MakeWall(out, "LeftWall.ms3d", "muralleft.bmp", kLanePitch + kHalfPitch, 1);
  MakeBallReturn(out);
}
