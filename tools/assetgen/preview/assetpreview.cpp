// assetpreview GAME_DIR OUT_DIR: the contact sheet of the generated data.
// Loads every model from GAME_DIR/data through the game's own loader, draws it
// with the game's drawing code in an OSMesa context lit as the game lights its
// scenes (one positional light 250 behind the eye, ambient 0.5, diffuse 1;
// the lane also with its gloss lights), and writes one PNG per model and
// sheet.png with all of them, numbered in the order listed in OUT_DIR/index.txt.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/assets/model.h"
#include "game/render/lane_gloss.h"
#include "game/render/renderer_setup.h"
#include "game/shell/state/lane_geometry.h"
#include "image.h"
#include "platform/headless/headless_gl.h"
#include "platform/png_writer.h"
#include "stroke_font.h"

namespace {

// Draws a fixed table of models one after another in a single offscreen GL context, saves each
// picture and shrinks it into a cell of one large image. For each entry main loads the model, has
// PlaceCamera set the matrices from its bounds, draws the chosen variant and reads the pixels
// back. The GL state is shared by all rounds, so the depth test and lane gloss changed for one
// entry are put back before the next. An entry that does not load leaves its cell blank but keeps
// its number, and the program then exits with 1.
constexpr int kWidth = 512, kHeight = 384;
// Each thumbnail side is exactly half the picture's, 256 of 512 and 192 of 384. The 2 by 2
// averaging in main depends on that ratio, so change the sizes together.
constexpr int kThumbW = 256, kThumbH = 192, kColumns = 8;

// Auto has no case of its own in PlaceCamera and takes the default branch; Screen is the one
// orthographic view.
enum class View { Auto, Follow, FromLeft, FromRight, Above, Pole, Screen };

// File, override and the Pole view make up the picture's name, so two entries alike in these would
// write the same PNG.
struct Entry {
  const char* file;
  const char* textureOverride;
  DrawVariant variant;
  View view;
};

// The position in this table is the number on the sheet and in the index, so an entry inserted in
// the middle renumbers those after it.
const Entry kEntries[] = {
    {"Lane.ms3d", nullptr, DrawVariant::Plain, View::Follow},
    {"Ceiling.ms3d", nullptr, DrawVariant::Plain, View::Follow},
    {"RightWall.ms3d", nullptr, DrawVariant::Plain, View::FromLeft},
    {"LeftWall.ms3d", nullptr, DrawVariant::Plain, View::FromRight},
    {"BallReturn.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"BallReturnShader.ms3d", nullptr, DrawVariant::AlphaScaled, View::Auto},
    {"Pin.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"Pin.ms3d", "woodgrainpin.bmp", DrawVariant::Plain, View::Auto},
    {"Pin.ms3d", "neonpin1.bmp", DrawVariant::Plain, View::Auto},
    {"Pin.ms3d", "neonpin2.bmp", DrawVariant::Plain, View::Auto},
    {"NightGlowPin.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"StandingRack.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"PinShadow.ms3d", nullptr, DrawVariant::Silhouette, View::Auto},
    {"MousePin.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0000.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0001.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0002.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0003.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0004.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0005.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0006.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0007.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0008.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0009.bmp", DrawVariant::Plain, View::Auto},
    {"Ball.ms3d", "ball0006.bmp", DrawVariant::Plain, View::Pole},
    {"BallShine.ms3d", nullptr, DrawVariant::Additive, View::Auto},
    {"BallShadow.ms3d", nullptr, DrawVariant::Silhouette, View::Above},
    {"GutterShadow.ms3d", nullptr, DrawVariant::Silhouette, View::Above},
    {"PinPicker.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"PinPicker_Open.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"PinPickerCase.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"Sweeper.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"Sweeper_banner.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"HandInBall_uparm.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"HandInBall_forearm.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"HandInBall_hand.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"HandInBall_hand_done.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"AimArrow.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"AimArrowHead.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Power_Sides.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Power_Meter.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Power_Base.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Arrow_Base.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Arrow_Mid.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Arrow_Head.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil0.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil1.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil2.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil3.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil4.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil5.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil6.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil7.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil8.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"Oil9.ms3d", nullptr, DrawVariant::Plain, View::Above},
    {"PickBall.ms3d", nullptr, DrawVariant::Plain, View::Auto},
    {"PickBall.ms3d", "picktitle.bmp", DrawVariant::Plain, View::Auto},
    {"PickBall.ms3d", "options.bmp", DrawVariant::Plain, View::Auto},
    {"PickBall.ms3d", "HighScores.bmp", DrawVariant::Plain, View::Auto},
    {"Monitor_screen.ms3d", nullptr, DrawVariant::Plain, View::Screen},
    {"MonitorNumber0.ms3d", "number07.bmp", DrawVariant::Plain, View::Screen},
    {"MonitorNumber0.ms3d", "number10.bmp", DrawVariant::Plain, View::Screen},
    {"MonitorNumber0.ms3d", "number11.bmp", DrawVariant::Plain, View::Screen},
};

// The game's fixed state and its one light, as the renderer set-up leaves them.
void SetUpGameLighting() {
  // GL transforms a light's position by the modelview matrix in force when it is set. With the
  // identity here the light is fixed relative to the eye, and later camera changes do not move it.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  SetUpGlState();
}

void Bounds(const Model& m, float lo[3], float hi[3]) {
  // Starts with inverted limits so that the first vertex replaces both. A model without vertices
  // keeps them inverted.
  for (int k = 0; k < 3; ++k) lo[k] = 1e9f, hi[k] = -1e9f;
  for (int32_t i = 0; i < m.vertexCount; ++i)
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], m.vertices[i].position[k]);
      hi[k] = std::max(hi[k], m.vertices[i].position[k]);
    }
}

void PlaceCamera(const Model& m, View view) {
  float lo[3], hi[3];
  Bounds(m, lo, hi);
  float c[3], r = 0;
  for (int k = 0; k < 3; ++k) {
    c[k] = (lo[k] + hi[k]) / 2;
    // Adds the square of half the extent on each axis, so the root is half the box's diagonal.
    // Extents of 6, 8 and 0 give 9 + 16 + 0 = 25 and a radius of 5.
    r += (hi[k] - lo[k]) * (hi[k] - lo[k]) / 4;
  }
  // The floor of 0.5 keeps d at about 1.37 or more, so the centre of a tiny model still lies
  // beyond the near plane at 1.
  r = std::max(std::sqrt(r), 0.5f);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (view == View::Screen) {
    float pad = (hi[0] - lo[0]) * 0.05f;
    // The height follows from the width to keep pixels square: a model 100 wide gets 5 of padding
    // on each side, w = 110 and h = 82.5. Parts reaching beyond that height are cut off.
    float w = hi[0] - lo[0] + 2 * pad, h = w * kHeight / kWidth;
    glOrtho(lo[0] - pad, lo[0] - pad + w, c[1] - h / 2, c[1] + h / 2, -50, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return;
  }
  gluPerspective(45, static_cast<double>(kWidth) / kHeight, 1, 1200);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Distance at which a sphere of radius r touches the edges of the 45 degree vertical field, plus
  // 5 percent. For r = 5 that is 5 / 0.383 * 1.05, about 13.7. The horizontal field is wider, so
  // height is the limit.
  const float d = r / std::sin(22.5f * 3.14159265f / 180) * 1.05f;
  switch (view) {
    case View::Follow:
      gluLookAt(0, kCameraStartHeight, kCameraStartY, 0, 0, 0, 0, 1, 0);
      // Issued after gluLookAt, so it shifts the model down by 0.2 in world space and leaves the
      // camera where it is.
      glTranslatef(0, -0.2f, 0);
      break;
    case View::FromLeft:
      gluLookAt(c[0] - 300, kCameraStartHeight, kCameraStartY, c[0], 50, 300, 0, 1, 0);
      break;
    case View::FromRight:
      gluLookAt(c[0] + 300, kCameraStartHeight, kCameraStartY, c[0], 50, 300, 0, 1, 0);
      break;
    case View::Above:
      // The z offset tilts the view about 19 degrees off the vertical, which also keeps the line
      // of sight from running parallel to the up vector.
      gluLookAt(c[0], c[1] + d, c[2] + d * 0.35f, c[0], c[1], c[2], 0, 1, 0);
      break;
    case View::Pole:  // straight down onto the top, where a mapping may pinch
      // The small z offset, about 3 degrees, is needed: looking exactly along the up vector leaves
      // gluLookAt without a defined sideways direction.
      gluLookAt(c[0], c[1] + d, c[2] + d * 0.05f, c[0], c[1], c[2], 0, 1, 0);
      break;
    default: {
      float dir[3] = {0.45f, 0.35f, 1};
      // Normalising the direction puts the eye exactly d from the centre, the distance worked out
      // for the bounding sphere.
      float len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
      gluLookAt(c[0] + dir[0] / len * d, c[1] + dir[1] / len * d, c[2] + dir[2] / len * d, c[0],
                c[1], c[2], 0, 1, 0);
    }
  }
}

void DrawVariantOf(const Model& m, DrawVariant v) {
  switch (v) {
    case DrawVariant::Plain:
      m.Draw();
      break;
    case DrawVariant::Additive:
      m.DrawAdditive();
      break;
    case DrawVariant::AlphaScaled:
      m.DrawAlphaScaled();
      break;
    case DrawVariant::Silhouette:
      m.DrawSilhouette();
      break;
  }
}

// Drops the 5 characters of ".ms3d" and the 4 of ".bmp", so names in the table must end that way.
// Pin.ms3d with neonpin1.bmp becomes Pin-neonpin1.png, and the "-top" suffix separates the two
// entries that share Ball.ms3d and ball0006.bmp.
std::string PictureName(const Entry& e) {
  std::string name = e.file;
  name = name.substr(0, name.size() - 5);
  if (e.textureOverride) {
    std::string t = e.textureOverride;
    name += "-" + t.substr(0, t.size() - 4);
  }
  if (e.view == View::Pole) name += "-top";
  return name + ".png";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: assetpreview GAME_DIR OUT_DIR\n");
    return 2;
  }
  std::error_code error;
  // Made absolute before the working directory changes; a relative OUT_DIR would otherwise end up
  // inside GAME_DIR.
  const std::string outDir = std::filesystem::absolute(argv[2], error).string();
  std::filesystem::create_directories(outDir, error);
  std::filesystem::current_path(argv[1], error);
  if (error) {
    std::fprintf(stderr, "assetpreview: cannot enter %s\n", argv[1]);
    return 1;
  }
  HeadlessGl ctx(kWidth, kHeight);
  if (!ctx.ok()) {
    std::fprintf(stderr, "assetpreview: no OSMesa context\n");
    return 1;
  }
  glViewport(0, 0, kWidth, kHeight);
  SetUpGameLighting();

  const int count = sizeof kEntries / sizeof kEntries[0];
  // Rounds up: the 63 entries need (63 + 7) / 8 = 8 rows, which makes the sheet 2048 by 1536.
  const int rows = (count + kColumns - 1) / kColumns;
  Image sheet(kThumbW * kColumns, kThumbH * rows, V(0.1f, 0.1f, 0.12f));
  std::ofstream index(outDir + "/index.txt");
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    const Entry& e = kEntries[i];
    Ms3dModel model;
    std::string path = std::string("data/") + e.file;
    if (!model.Load(path.c_str(), e.textureOverride)) {
      std::fprintf(stderr, "assetpreview: %s does not load\n", path.c_str());
      ++failures;
      continue;
    }
    glClearColor(0.32f, 0.34f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without the depth test, overlapping flat parts show in drawing order instead of competing at
    // equal depth.
    if (e.view == View::Screen) glDisable(GL_DEPTH_TEST);
    PlaceCamera(model, e.view);
    const bool lane = std::string(e.file) == "Lane.ms3d";  // seen from the game's camera
    if (lane) BeginLaneGloss();
    DrawVariantOf(model, e.variant);
    if (lane) EndLaneGloss();
    // Restored each round, because the perspective views that may follow rely on it.
    glEnable(GL_DEPTH_TEST);
    const std::string picture = PictureName(e);
    ctx.WritePng(outDir + "/" + picture);
    index << i << " " << picture << "\n";
    const std::vector<uint8_t>& px = ctx.Pixels();
    // Cells fill row by row: entry 10 lands in column 2 of row 1, with its corner at (512, 192).
    const int cx = (i % kColumns) * kThumbW, cy = (i / kColumns) * kThumbH;
    for (int y = 0; y < kThumbH; ++y)
      for (int x = 0; x < kThumbW; ++x) {
        Vec3 sum = V(0, 0, 0);
        for (int sy = 0; sy < 2; ++sy)
          for (int sx = 0; sx < 2; ++sx) {
            // For y = 0 this reads rows 383 and 382, for y = 191 rows 1 and 0, so the picture is
            // turned upright and each source row is used once.
            int srcY = kHeight - 1 - (y * 2 + sy);  // the context's rows run bottom first
            const uint8_t* p = &px[(srcY * kWidth + x * 2 + sx) * 4];
            // Each of the four samples weighs a quarter, scaled from bytes to 0..1, so four white
            // pixels add up to 1.
            sum = sum + V(p[0], p[1], p[2]) * (1.0f / (4 * 255));
          }
        sheet.At(cx + x, cy + y) = sum;
      }
    // The number goes on after the thumbnail, which would otherwise overwrite it.
    DrawText(sheet, std::to_string(i), cx + 6, cy + 6, 18, 3, V(1, 1, 0.3f));
  }
  std::vector<uint8_t> rgb(static_cast<size_t>(sheet.Width()) * sheet.Height() * 3);
  for (int y = 0; y < sheet.Height(); ++y)
    for (int x = 0; x < sheet.Width(); ++x) {
      const Vec3& p = sheet.At(x, y);
      uint8_t* q = &rgb[(static_cast<size_t>(y) * sheet.Width() + x) * 3];
      // Clamping before scaling keeps the product within 0 to 255, so the cast to a byte cannot
      // wrap.
      q[0] = static_cast<uint8_t>(std::lround(Clamp01(p.x) * 255));
      q[1] = static_cast<uint8_t>(std::lround(Clamp01(p.y) * 255));
      q[2] = static_cast<uint8_t>(std::lround(Clamp01(p.z) * 255));
    }
  if (!WritePngFile(outDir + "/sheet.png", rgb.data(), sheet.Width(), sheet.Height())) ++failures;
  std::printf("assetpreview: %d models drawn into %s/sheet.png\n", count - failures,
              outDir.c_str());
  // A single failed model or an unwritten sheet is enough for a nonzero exit, though the remaining
  // pictures are still produced.
  return failures ? 1 : 0;
}
