/*
 * Calls SetViewport inside a headless GL context and reads the result back through glGet queries.
 * The fixture first dirties the modelview matrix and the matrix mode, each test sets a size, and
 * ReadState copies the GL state into a GlState for the checks. They cover an ordinary size and the
 * two with no height, where a division by zero would show up as a non-finite projection.
 */
#include "game/render/viewport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/headless_gl.h"

namespace {

struct GlState {
  GLint viewport[4];
  GLfloat projection[16];
  GLfloat modelview[16];
  GLint matrixMode;
};

GlState ReadState() {
  GlState s{};
  glGetIntegerv(GL_VIEWPORT, s.viewport);
  glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
  glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
  return s;
}

// The cotangent of half a 45 degree vertical field of view, about 2.41421. A perspective matrix
// holds it at element 5, and divided by the aspect ratio at element 0.
const float kCot = static_cast<float>(1.0 / std::tan(22.5 * M_PI / 180.0));

// In a 4 x 4 matrix stored flat the diagonal is at 0, 5, 10 and 15, the multiples of 5.
void ExpectIdentity(const GLfloat m[16]) {
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
}

class Viewport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok());
    // Leave something to undo, as a frame would.
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(5, 6, 7);
    // Projection stays current, so the later GL_MODELVIEW checks pass only if SetViewport switches
    // the mode itself.
    glMatrixMode(GL_PROJECTION);
  }
  HeadlessGl gl{64, 48};
};

TEST_F(Viewport, SetsPerspectiveForTheWindow) {
  SetViewport(800, 600);
  const GlState s = ReadState();
  EXPECT_EQ(s.viewport[2], 800);
  EXPECT_EQ(s.viewport[3], 600);
  EXPECT_NEAR(s.projection[5], kCot, 1e-5);
  EXPECT_NEAR(s.projection[0], kCot * 600 / 800, 1e-5);
  // Near 1, far 1200.
  EXPECT_NEAR(s.projection[10], -(1200.0f + 1) / (1200 - 1), 1e-5);
  EXPECT_NEAR(s.projection[14], -2 * 1200.0f / (1200 - 1), 1e-4);
  EXPECT_EQ(s.matrixMode, GL_MODELVIEW);
  ExpectIdentity(s.modelview);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Viewport, HeightZeroCountsAsOne) {
  SetViewport(640, 0);
  const GlState s = ReadState();
  EXPECT_EQ(s.viewport[2], 640);
  EXPECT_EQ(s.viewport[3], 1);
  // The aspect is 640 / 1, so the expected value is only about 0.00377 and needs the tighter
  // tolerance.
  EXPECT_NEAR(s.projection[0], kCot / 640, 1e-7);
  EXPECT_TRUE(std::isfinite(s.projection[0]));
  EXPECT_EQ(s.matrixMode, GL_MODELVIEW);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Viewport, MinimisedSizeZeroByZeroLeavesAUsableState) {
  SetViewport(0, 0);
  const GlState s = ReadState();
  EXPECT_EQ(s.viewport[2], 0);
  EXPECT_EQ(s.viewport[3], 1);
  for (float v : s.projection) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(s.matrixMode, GL_MODELVIEW);
  ExpectIdentity(s.modelview);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  // Restoring sends the real size again.
  SetViewport(64, 48);
  EXPECT_EQ(ReadState().viewport[3], 48);
}

}  // namespace
