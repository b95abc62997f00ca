// How tall a pin is drawn, which picks the pin model: through a perspective
// and an orthographic projection, flattened for its shadow, and behind the eye.
#include <gtest/gtest.h>

#include <cmath>

#include "game/render/pin_detail.h"

namespace {

// Column-major, as the GL keeps them.
struct Matrix {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// A 90-degree perspective (x and y factors 1) looking down -z.
Matrix Perspective() {
  Matrix p;
  p.m[10] = -1.01f;
  p.m[11] = -1;
  p.m[14] = -2;
  p.m[15] = 0;
  return p;
}

Matrix PinAt(float x, float y, float z) {
  Matrix mv;
  mv.m[12] = x;
  mv.m[13] = y;
  mv.m[14] = z;
  return mv;
}

struct PixelsRow {
  const char* what;
  Matrix modelview, projection;
  int width, height;
  float pixels;
};

TEST(PinPixels, TheDrawnHeightOfAPin) {
  Matrix flattened = PinAt(0, 0, -375);
  flattened.m[5] = 0;
  Matrix ortho;
  ortho.m[0] = ortho.m[5] = 0.01f;
  const PixelsRow rows[] = {
      {"375 away on a 1000-pixel screen", PinAt(0, 0, -375), Perspective(), 1000, 1000, 20},
      {"100 away", PinAt(0, 0, -100), Perspective(), 1000, 1000, 75},
      {"off to the side, as far along", PinAt(300, -50, -375), Perspective(), 1000, 1000, 20},
      {"flattened onto the lane for its shadow", flattened, Perspective(), 1000, 1000, 20},
      {"a screen twice as tall", PinAt(0, 0, -375), Perspective(), 2000, 2000, 40},
      {"orthographic", PinAt(0, 0, -375), ortho, 1000, 1000, 75},
  };
  for (const PixelsRow& row : rows)
    EXPECT_NEAR(PinPixels(row.modelview.m, row.projection.m, row.width, row.height), row.pixels, 1e-3f)
        << row.what;
}

TEST(PinPixels, APinAtOrBehindTheEyeIsLarge) {
  for (float z : {0.0f, 5.0f}) {
    const Matrix mv = PinAt(0, 0, z);
    EXPECT_GE(PinPixels(mv.m, Perspective().m, 1000, 1000), kSmallPinPixels) << z;
  }
}

}  // namespace
