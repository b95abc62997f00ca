// The menu screens drawn on OSMesa: text present, the models each screen
// draws and where, every transform undone, and damaged initials drawn whole.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/assets/outline_text.h"
#include "game/assets/textures.h"
#include "game/menus/draw/menu_drawing.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"
#include "game/render/renderer_setup.h"
#include "game/render/viewport.h"
#include "platform/headless/headless_gl.h"

namespace {

// The view the menu screens are drawn from here.
FrameView frameView;

constexpr int kWidth = 320, kHeight = 240;

// One recorded model draw. The model is identified by its address, and the matrix is the one
// current at the call.
struct DrawCall {
  const Model* model;
  DrawVariant variant;
  float modelView[16];
};
std::vector<DrawCall> drawCalls;

void RecordDraw(const Model& model, DrawVariant variant) {
  DrawCall call{&model, variant, {}};
  // Read at the moment of the call, because the screen undoes its transforms before the test can
  // look.
  glGetFloatv(GL_MODELVIEW_MATRIX, call.modelView);
  drawCalls.push_back(call);
}

GLuint SolidTexture(uint8_t level) {
  const uint8_t texel[12] = {level, level, level, level, level, level,
                             level, level, level, level, level, level};
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
  return name;
}

// The fixed GL state the renderer set-up leaves for every frame.
void SetRendererBaseline() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  SetUpGlState();
}

class MenuDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok());
    SetViewport(kWidth, kHeight);
    outlineFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    CreateOutlineFont();
    // Level 40 lies below the threshold of 128 in LitPixels, so shadow pixels do not count as lit.
    textTextures[0] = SolidTexture(40);
    for (int i = 1; i < 4; ++i) textTextures[i] = SolidTexture(255);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    SetRendererBaseline();

    frameView = FrameView{};
    frameView.ballCount = 10;
    frameView.ballAngleStep = 36;
    for (int row = 0; row < 10; ++row) {
      frameView.highScores[row] = static_cast<int16_t>(200 - 20 * row);
      // Copies three letters without the terminator; each entry is handled as three raw bytes.
      memcpy(frameView.highScoreInitials[row], "ZED", 3);
    }
    drawCalls.clear();
    SetModelDrawHook(RecordDraw);
  }
  void TearDown() override {
    SetModelDrawHook(nullptr);
    assets = AssetCatalogue{};
    DeleteOutlineFont();
  }

  // Empty models in the slots the menus draw, so the hook sees every call.
  static void FillMenuSlots() {
    for (auto* slot : {&assets.cursorPinModel, &assets.titleBackdropModel, &assets.ballBackdropModel,
                       &assets.optionsBackdropModel, &assets.highScoreBackdropModel,
                       &assets.ballShadowModel, &assets.ballShineModel})
      *slot = std::make_unique<Ms3dModel>();
    for (auto& ball : assets.ballModels) ball = std::make_unique<Ms3dModel>();
  }

  int LitPixels(int fromRow, int toRow) {
    // Rows run from fromRow up to but not including toRow. Four bytes make a pixel and the first
    // is tested: x = 2 in row 1 starts at byte (320 + 2) * 4 = 1288.
    const std::vector<uint8_t>& pixels = gl.Pixels();
    int lit = 0;
    for (int y = fromRow; y < toRow; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (pixels[(static_cast<size_t>(y) * kWidth + x) * 4] > 128) ++lit;
    return lit;
  }

  // The window row (from the bottom) of the world point (0, y, 0).
  static int RowOf(float worldY) {
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    // The camera is set up on a pushed matrix, so the caller's is untouched. The projection and
    // viewport are read as they stand, so SetViewport must have run before.
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(0, 0, 50, 0, 0, 0, 0, 1, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble x, y, z;
    gluProject(0, worldY, 0, modelView, projection, viewport, &x, &y, &z);
    return static_cast<int>(y);
  }

  static int CountCalls(const Model* model, DrawVariant variant) {
    int count = 0;
    for (const DrawCall& call : drawCalls)
      if (call.model == model && call.variant == variant) ++count;
    return count;
  }

  HeadlessGl gl{kWidth, kHeight};
};

TEST_F(MenuDrawTest, EveryScreenShowsItsHeadingAndItems) {
  const std::filesystem::path folder = "menu_screens";
  std::filesystem::create_directories(folder);
  for (int16_t mode : {TitleMenu, BallSelect, Options, HighScores}) {
    // The model slots are empty here, so no model can account for the light found in the bands
    // below.
    EXPECT_TRUE(DrawMenuScreen(frameView, mode));
    gl.WritePng((folder / ("screen" + std::to_string(mode) + ".png")).string());
    // The bands are given in world units: the heading lies between 14 and 19, the bottom item
    // around -18.
    EXPECT_GT(LitPixels(RowOf(14), RowOf(19)), 200) << "heading of screen " << mode;
    EXPECT_GT(LitPixels(RowOf(-19), RowOf(-17)), 50) << "bottom item of screen " << mode;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MenuDrawTest, EachScreenDrawsItsModels) {
  FillMenuSlots();
  struct Expected {
    int16_t mode;
    const Model* backdrop;
    int balls;  // plain ball draws, each with a shadow and a shine
  };
  for (const Expected& e : {Expected{TitleMenu, assets.titleBackdropModel.get(), 4},
                            Expected{BallSelect, assets.ballBackdropModel.get(), 10},
                            Expected{Options, assets.optionsBackdropModel.get(), 0},
                            Expected{HighScores, assets.highScoreBackdropModel.get(), 0}}) {
    drawCalls.clear();
    DrawMenuScreen(frameView, e.mode);
    // The backdrop is a field of 6 x 6 tiles, one draw each.
    EXPECT_EQ(CountCalls(e.backdrop, DrawVariant::Plain), 36) << e.mode;
    EXPECT_EQ(CountCalls(assets.cursorPinModel.get(), DrawVariant::Plain), 1) << e.mode;
    EXPECT_EQ(CountCalls(assets.ballShadowModel.get(), DrawVariant::Silhouette), e.balls) << e.mode;
    EXPECT_EQ(CountCalls(assets.ballShineModel.get(), DrawVariant::Additive), e.balls) << e.mode;
    // 36 tiles and the cursor make 37, and a ball adds itself, its shadow and its shine: 37 + 3 *
    // 4 = 49 for the title, 67 for the ten balls. The exact total catches draws that the counts
    // above do not look for.
    EXPECT_EQ(drawCalls.size(), static_cast<size_t>(37 + 3 * e.balls)) << e.mode;
  }
  // The title's ornaments are four copies of the first ball.
  drawCalls.clear();
  DrawMenuScreen(frameView, TitleMenu);
  EXPECT_EQ(CountCalls(assets.ballModels[0].get(), DrawVariant::Plain), 4);
}

TEST_F(MenuDrawTest, EveryTransformIsUndone) {
  FillMenuSlots();
  // Values away from zero, so that a transform left in place would show up in the matrix.
  frameView.titleSpin = 123.4f;
  frameView.drawnCarouselAngle = -71;
  frameView.drawnBallSpin = 17;
  frameView.backdropPhase = 0.7f;
  frameView.backdropScroll = -5.5f;
  frameView.drawnCursorX = 520;
  frameView.drawnCursorSpin = 33;
  float camera[16];
  // This camera alone is what must remain after a screen is drawn.
  glLoadIdentity();
  gluLookAt(0, 0, 50, 0, 0, 0, 0, 1, 0);
  glGetFloatv(GL_MODELVIEW_MATRIX, camera);
  for (int16_t mode : {TitleMenu, BallSelect, Options, HighScores}) {
    DrawMenuScreen(frameView, mode);
    float after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(after[i], camera[i], 1e-4f) << "screen " << mode;
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    // Depth 1 is the bottom of the stack; a push without its pop would show here even if the
    // matrices happened to be equal.
    EXPECT_EQ(depth, 1);
  }
}

TEST_F(MenuDrawTest, CursorPinSitsOnThePlaneTwentyInFront) {
  FillMenuSlots();
  frameView.drawnCursorX = 520;
  frameView.drawnCursorY = 380;
  DrawMenuScreen(frameView, Options);
  const DrawCall* cursor = nullptr;
  for (const DrawCall& call : drawCalls)
    if (call.model == assets.cursorPinModel.get()) cursor = &call;
  ASSERT_NE(cursor, nullptr);
  // Elements 12 to 14 hold the translation. The cursor's centre is (512, 384), so 520 and 380
  // become 8 and -4, and the camera stands 50 away from the origin.
  EXPECT_NEAR(cursor->modelView[12], 8, 1e-4f);
  EXPECT_NEAR(cursor->modelView[13], -4, 1e-4f);
  EXPECT_NEAR(cursor->modelView[14], 20 - 50, 1e-4f);
}

TEST_F(MenuDrawTest, TheSelectedBallStandsAtTheFrontOfTheRing) {
  FillMenuSlots();
  // After one "Next" from ball 0: ball 9 in front, the carousel turned 36.
  frameView.drawnCarouselAngle = 36;
  // Ball 9 sits 9 * 36 = 324 degrees round the ring, and the turn of 36 brings it to 360, the
  // front.
  DrawMenuScreen(frameView, BallSelect);
  // Drawing must leave the view as it found it.
  EXPECT_FLOAT_EQ(frameView.drawnCarouselAngle, 36);
  const DrawCall* front = nullptr;
  for (const DrawCall& call : drawCalls)
    if (call.model == assets.ballModels[9].get()) front = &call;
  ASSERT_NE(front, nullptr);
  const float tilt = 30 * 3.14159265f / 180;
  EXPECT_NEAR(front->modelView[12], 0, 1e-3f);
  // The front of the ring is at (0, 2, 15) before the ring is tipped 30 degrees about the x axis:
  // y becomes 1.73 - 7.5 = -5.77 and z becomes 1 + 12.99 - 50 = -36.01.
  EXPECT_NEAR(front->modelView[13], 2 * std::cos(tilt) - 15 * std::sin(tilt), 1e-3f);
  EXPECT_NEAR(front->modelView[14], 2 * std::sin(tilt) + 15 * std::cos(tilt) - 50, 1e-3f);
}

// The first tile of the 6 x 6 field sits at (-32, -32) from the offset, on
// the plane 19 behind the origin, seen from 50 in front of it.
TEST_F(MenuDrawTest, BackdropOffsetFollowsThePhaseAndScroll) {
  FillMenuSlots();
  frameView.backdropPhase = 1.0f;
  frameView.backdropScroll = -3;
  DrawMenuScreen(frameView, HighScores);
  const DrawCall* tile = nullptr;
  for (const DrawCall& call : drawCalls)
    if (call.model == assets.highScoreBackdropModel.get() && !tile) tile = &call;
  ASSERT_NE(tile, nullptr);
  // Adding 32 takes out the first tile's own place in the field and leaves the offset: 5 * 0.841 -
  // 8 = -3.79 across.
  EXPECT_NEAR(tile->modelView[12] + 32, 5 * std::sin(1.0f) - 8, 1e-4f);
  EXPECT_NEAR(tile->modelView[13] + 32, -3, 1e-4f);
  EXPECT_NEAR(tile->modelView[14], -19 - 50, 1e-4f);
}

TEST_F(MenuDrawTest, DamagedInitialsDrawAsQuestionMarksWithoutCuttingTheRow) {
  memcpy(frameView.highScoreInitials[3], "???", 3);
  DrawMenuScreen(frameView, HighScores);
  // Copied, so that drawing the second screen cannot change the picture it is compared with.
  const std::vector<uint8_t> expected = gl.Pixels();
  // A zero that would end a C string, a byte beyond ASCII and a control character, each to be
  // drawn as one question mark.
  const char damaged[3] = {'\0', static_cast<char>(0xe9), '\x01'};
  memcpy(frameView.highScoreInitials[3], damaged, 3);
  DrawMenuScreen(frameView, HighScores);
  EXPECT_TRUE(gl.Pixels() == expected);
}

TEST_F(MenuDrawTest, CursorReadoutShowsOnlyWhileMIsHeld) {
  DrawMenuScreen(frameView, Options);
  // The same band is measured first without the readout, so whatever else is lit there cancels
  // out.
  const int without = LitPixels(RowOf(-5.5f), RowOf(-3.5f));
  frameView.showCursorReadout = 1;
  DrawMenuScreen(frameView, Options);
  const int with = LitPixels(RowOf(-5.5f), RowOf(-3.5f));
  EXPECT_GT(with, without + 50);
}

}  // namespace
