// The floor's shadows, on a white floor seen from straight above (2 pixels a
// unit): how dark they make it, where silhouettes overlap, how the soft edge
// fades, and that what stands on a shadow keeps its colour.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include "game/render/soft_shadow.h"
#include "tests/support/render_support.h"

namespace {

constexpr int kSize = 64;
const float kRed[3] = {1, 0, 0};

class SoftShadowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBaselineGlState(kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-16, 16, -16, 16, 1, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 20, 0, 0, 0, 0, 0, 0, -1);  // x to the right, z down the picture
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  // Draws `model` with `variant` at (x, y, z).
  static void At(const Model& model, float x, float y, float z, DrawVariant variant) {
    glTranslatef(x, y, z);
    if (variant == DrawVariant::Silhouette) model.DrawSilhouette();
    else model.Draw();
    glTranslatef(-x, -y, -z);
  }

  // Red channel of the floor point (x, 0, z).
  int RedAt(float x, float z) {
    uint8_t rgb[3];
    gl.PixelAt(static_cast<int>((x + 16) * 2), static_cast<int>((16 - z) * 2), rgb);
    return rgb[0];
  }

  HeadlessGl gl{kSize, kSize};
  SquareModel square{10, kRed};
};

TEST_F(SoftShadowTest, TranslucentShadowDarkensOnceWhereSilhouettesOverlap) {
  BeginTranslucentShadow(0.5f);
  At(square, -3, 0, 0, DrawVariant::Silhouette);  // x -8..2
  At(square, 3, 0, 0, DrawVariant::Silhouette);   // x -2..8
  EndTranslucentShadow();
  EXPECT_NEAR(RedAt(-6.25f, 0), 128, 2);
  EXPECT_NEAR(RedAt(0.25f, 0), 128, 2) << "the overlap is no darker";
  EXPECT_EQ(RedAt(12.25f, 0), 255);

  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  EXPECT_TRUE(depthWrites);
  float colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SoftShadowTest, SoftShadowFadesAtItsEdgesAndSparesWhatStandsOnIt) {
  const SquareModel raised(4, kRed);
  At(raised, 6, 3, 0, DrawVariant::Plain);  // x 4..8, over the shadow's right edge
  uint8_t before[3];
  gl.PixelAt(static_cast<int>((6.25f + 16) * 2), 32, before);

  const SoftShadowLook look = {0.5f, 4};
  const SquareModel caster(16, kRed);  // x and z -8..8
  BeginSoftShadowMarks(look);
  At(caster, 0, 0, 0, DrawVariant::Silhouette);
  At(square, -3, 0, 0, DrawVariant::Silhouette);  // inside it: no darker
  EndSoftShadowMarks({-8, -8, 8, 8}, look);

  EXPECT_NEAR(RedAt(-2.25f, 0), 128, 3);
  EXPECT_EQ(RedAt(-15.25f, 0), 255);
  // From the core out across the left edge the floor only brightens, through
  // shades between the core's and the bare floor's.
  int last = 0, between = 0;
  for (float x = -2.25f; x > -15.5f; x -= 0.5f) {
    const int red = RedAt(x, 0);
    EXPECT_GE(red, last - 1) << x;
    between += red > 135 && red < 248;
    last = red;
  }
  EXPECT_GE(between, 4) << "a hard edge";
  uint8_t after[3];
  gl.PixelAt(static_cast<int>((6.25f + 16) * 2), 32, after);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SoftShadowTest, FootprintBehindTheEyeDrawsNothing) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 1, 1, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 5, 0, 0, 5, -10, 0, 1, 0);  // the footprint lies behind, at z 20..40
  const SoftShadowLook look = {0.5f, 2};
  BeginSoftShadowMarks(look);
  At(square, 0, 0, 30, DrawVariant::Silhouette);
  EndSoftShadowMarks({-5, 25, 5, 35}, look);
  const std::vector<uint8_t>& pixels = gl.Pixels();
  for (size_t i = 0; i < pixels.size(); i += 4) ASSERT_EQ(pixels[i], 255) << i / 4;
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
