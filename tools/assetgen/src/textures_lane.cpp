// The lane's own pictures: maple and pine boards with their markings baked in
// (the depth buffer cannot keep thin decals apart from the boards far down the
// lane), the gutters and the floor beside the lane.
#include <cmath>

#include "output.h"
#include "textures_common.h"

namespace {

constexpr float kBoard = 42.0f / 39.0f;  // 39 boards across the lane
constexpr float kDeckJoint = 46;          // where the deck picture meets the pine

// Boards running along the picture's height, 39 across the lane: each its own
// tone, fine grain along it, a dark glue line between. `periodic` makes the
// grain repeat seamlessly in v, for pictures tiled down the lane.
void PaintBoards(LaneCanvas& c, Rgb light, Rgb dark, float variation, float grain, uint32_t seed,
                 bool periodic) {
  Image& img = c.image;
  const float across = c.x1 - c.x0;
  const float along = c.z1 - c.z0;
  const int alongCells = std::max(1, static_cast<int>(along / 6));
  img.Paint([&](float px, float py) {
    float xIn = px / img.Width() * across;  // inches from the left edge
    float board = std::floor(xIn / kBoard);
    float inBoard = xIn / kBoard - board;
    uint32_t b = static_cast<uint32_t>(board + 1000);
    float tone = Hash01(b, seed) - 0.5f;
    Rgb base = Mix(light, dark, Clamp01(0.5f + tone * variation * 2));
    // Grain: fine streaks along the board, each board its own.
    float v = py / img.Height();
    float streak = Fbm(inBoard * 5 + board * 7.3f, v * alongCells, 0, periodic ? alongCells : 0,
                       seed + b * 13u, 4);
    float fine = Noise(px * 0.9f, v * alongCells * 8, 0, periodic ? alongCells * 8 : 0, seed + 77u);
    float g = (streak - 0.5f) * 2.2f + (fine - 0.5f) * 0.6f;
    Rgb col = base * (1 + grain * g);
    // Dark glue line between boards.
    float edgePx = std::min(inBoard, 1 - inBoard) * kBoard * img.Width() / across;
    col = col * (0.78f + 0.22f * SmoothStep(0.0f, 0.9f, edgePx));
    return col;
  });
}

// The oiled middle of the lane catches the ceiling lights: a soft lighter
// band down the centre, strongest where the lights' reflections fall.
void AddSheen(LaneCanvas& c, float strength, int periods) {
  c.image.Map([&](Rgb p, float px, float py) {
    float x = c.x0 + px / c.image.Width() * (c.x1 - c.x0);
    float v = py / c.image.Height();
    float band = std::exp(-std::pow(x / 8, 2.0f));
    float glints = 0.6f + 0.4f * std::pow(0.5f + 0.5f * std::cos(v * periods * 2 * kPi), 3.0f);
    return p * (1 + strength * band * glints);
  });
}

// The finish mirrors the ceiling's downlights over the lane's centre line:
// soft whitish streaks, long along the lane because the camera sees the
// boards at a grazing angle (a 60-inch streak shows about twice as tall as
// wide from the stance). `centres` are their z in the picture's rectangle;
// `period` (0 for none) makes them wrap for pictures tiled down the lane.
void AddLightReflections(LaneCanvas& c, const std::vector<float>& centres, float length,
                         float strength, float period) {
  const Rgb light = Hex(0xFFF8E8);
  c.image.Map([&](Rgb p, float px, float py) {
    float x = c.x0 + px / c.image.Width() * (c.x1 - c.x0);
    float z = c.z0 + py / c.image.Height() * (c.z1 - c.z0);
    float k = 0;
    for (float zc : centres)
      for (float shift : {-period, 0.0f, period}) {
        if (period == 0 && shift != 0) continue;
        float dz = (z - zc - shift) / (0.5f * length);
        k += std::exp(-dz * dz);
      }
    float across = std::exp(-std::pow(x / 2.6f, 2.0f)) + 0.35f * std::exp(-std::pow(x / 7.0f, 2.0f));
    return Mix(p, light, Clamp01(strength * k * across));
  });
}

void PaintArrow(LaneCanvas& c, float x, float tipZ, Rgb colour) {
  // Longer and wider than real arrows so they read from the stance.
  const float len = 15.0f, half = 0.9f;
  c.Polygon({{x, tipZ}, {x + half, tipZ + len}, {x, tipZ + len - 3.0f}, {x - half, tipZ + len}},
            colour, 0.92f);
}

float BoardCentre(int boardFromRight) { return 21.0f - (boardFromRight - 0.5f) * kBoard; }

}  // namespace

void MakeLaneTextures(Output& out) {
  const Rgb mapleLight = Hex(0xF3D7A6), mapleDark = Hex(0xDDB47A);
  const Rgb pineLight = Hex(0xE2B066), pineDark = Hex(0xC48A45);
  const Rgb marking = Hex(0x3A1E10);

  {  // Pin deck, x -21..21, z -38..46: the lane's own boards (the pine's
     // tones board by board) in maple a shade lighter, joined to the pine with
     // staggered board ends, the ten spot marks, and the deck lights' glow.
    Image img(256, 512);
    LaneCanvas c{img, -21, 21, -38, 46};
    const Rgb deckLight = Mix(pineLight, mapleLight, 0.45f), deckDark = Mix(pineDark, mapleDark, 0.45f);
    PaintBoards(c, deckLight, deckDark, 0.8f, 0.07f, 23, false);
    Image pine(256, 256);
    LaneCanvas pc{pine, -21, 21, 0, 69};
    PaintBoards(pc, pineLight, pineDark, 0.8f, 0.09f, 23, true);
    for (int b = 0; b < 39; ++b) {
      float endZ = kDeckJoint - 3 - 9 * Hash01(b, 992);
      float x0 = (b * kBoard) / 42 * 256, x1 = ((b + 1) * kBoard) / 42 * 256;
      for (int y = static_cast<int>(c.Py(endZ)); y < 512; ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1) && x < 256; ++x)
          img.At(x, y) = pine.At(x, y % 256);
      img.Box(x0, c.Py(endZ) - 0.6f, x1, c.Py(endZ) + 0.6f, marking, 0.3f);
    }
    const float spots[10][2] = {{0, 0},    {-6, -8},   {6, -8},   {-12, -16}, {0, -16},
                                {12, -16}, {-18, -24}, {-6, -24}, {6, -24},   {18, -24}};
    for (auto& s : spots) {
      c.Circle(s[0], s[1], 1.15f, marking, 0.8f);
      c.Circle(s[0], s[1], 0.7f, deckLight, 0.9f);
    }
    // The light box over the deck brightens it toward the pit; the masking
    // panel's colour shows in the finish at the far edge.
    img.Map([&](Rgb p, float, float py) {
      float z = c.z0 + py / img.Height() * (c.z1 - c.z0);
      float glow = SmoothStep(40, -20, z);
      float reflect = SmoothStep(-10, -38, z);
      return Mix(p * (1 + 0.08f * glow), Hex(0xD070B0), 0.14f * reflect);
    });
    AddLightReflections(c, {20}, 50, 0.22f, 0);
    out.Texture("lanedeck.bmp", img);
  }
  {  // Middle stretch, pine, repeating along the lane.
    Image img(256, 256);
    LaneCanvas c{img, -21, 21, 0, 69};
    PaintBoards(c, pineLight, pineDark, 0.8f, 0.09f, 23, true);
    AddSheen(c, 0.12f, 1);
    AddLightReflections(c, {34.5f}, 50, 0.42f, 69);
    out.Texture("lanepine.bmp", img);
  }
  {  // The heads, z 566..766: the pine-maple joint, the arrows and the dots.
    Image img(256, 1024);
    LaneCanvas c{img, -21, 21, 566, 766};
    PaintBoards(c, mapleLight, mapleDark, 0.6f, 0.05f, 37, false);
    // Staggered board ends where the pine gives way to maple.
    Image pine(256, 256);
    LaneCanvas pc{pine, -21, 21, 0, 69};
    PaintBoards(pc, pineLight, pineDark, 0.8f, 0.09f, 23, true);
    for (int b = 0; b < 39; ++b) {
      float endZ = 566 + 2 + 9 * Hash01(b, 991);
      float x0 = (b * kBoard) / 42 * 256, x1 = ((b + 1) * kBoard) / 42 * 256;
      for (int y = 0; y < c.Py(endZ); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1) && x < 256; ++x)
          img.At(x, y) = pine.At(x, y % 256);
      img.Box(x0, c.Py(endZ) - 0.6f, x1, c.Py(endZ) + 0.6f, marking, 0.35f);
    }
    // Seven arrows, the middle one farthest down the lane.
    for (int k = 0; k < 7; ++k) {
      int board = 5 + 5 * k;
      int step = std::abs(k - 3);
      PaintArrow(c, BoardCentre(board), 576 + 6 * step, marking);
    }
    // Range-finder dots seven feet past the foul line.
    for (int board : {3, 5, 8, 11, 14, 26, 29, 32, 35, 37})
      c.Circle(BoardCentre(board), 682, 0.7f, marking, 0.9f);
    // Guide dots just before the foul line.
    for (int board : {3, 5, 8, 11, 14, 20, 26, 29, 32, 35, 37})
      c.Circle(BoardCentre(board), 760, 0.6f, marking, 0.9f);
    AddSheen(c, 0.08f, 2);
    AddLightReflections(c, {600, 690}, 60, 0.3f, 0);
    out.Texture("laneheads.bmp", img);
  }
  {  // Approach, x -30..30, z 767..1111, with the stance dots.
    Image img(256, 1024);
    LaneCanvas c{img, -30, 30, 767, 1111};
    PaintBoards(c, mapleLight * 1.02f, mapleDark, 0.55f, 0.05f, 41, false);
    auto dotRow = [&](float z, float r) {
      for (int board : {3, 5, 10, 15, 20, 25, 30, 35, 37}) {
        float x = BoardCentre(board);
        c.Circle(x, z, r, marking, 0.9f);
      }
    };
    dotRow(772, 0.45f);
    dotRow(880, 0.6f);
    dotRow(926, 0.6f);
    out.Texture("laneapproach.bmp", img);
  }
  {  // Gutter channel: dark, with a sheen along its bottom. s across, v along.
    Image img(64, 256);
    img.Paint([](float px, float py) {
      float s = px / 64;
      float sheen = std::exp(-std::pow((s - 0.5f) / 0.12f, 2.0f));
      float n = Noise(px * 0.5f, py / 256 * 24, 0, 24, 5);
      return Mix(Hex(0x1D2228), Hex(0x4A5560), 0.5f * sheen) * (0.92f + 0.16f * n);
    });
    out.Texture("gutter.bmp", img);
  }
  {  // The 6-inch capping between two gutters: v 0 and 1 at the gutter edges,
     // 0.5 on the centre line (each lane lays one half). Rounded light rails
     // along both edges, a dark laminate top with a thin coloured line.
    Image img(128, 128);
    img.Paint([](float px, float py) {
      float v = py / 128;
      float edge = std::min(v, 1 - v);
      if (edge < 0.16f) {
        float round = std::sin(edge / 0.16f * kPi);
        return Mix(Hex(0x60646C), Hex(0xD8DCE4), round);
      }
      float n = Fbm(px / 16, py / 16, 8, 8, 9, 3);
      return Hex(0x1C2230) * (0.85f + 0.3f * n);
    });
    img.Box(0, 62.5f, 128, 65.5f, Hex(0xC83C8C), 0.9f);
    out.Texture("capping.bmp", img);
  }
}
