// The menu cursor points where the hit boxes expect: with the drawn tip of
// the real cursor pin on the centre of an item's text, the hover test
// highlights that item, on every screen and at every screen size.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "game/assets/model.h"
#include "game/assets/outline_text.h"
#include "game/menus/draw/menu_drawing.h"
#include "game/menus/screen_flow.h"
#include "game/assets/asset_catalogue.h"
#include "game/shell/state/frame_view.h"
#include "game/shell/state/game_state.h"
#include "game/render/viewport.h"
#include "platform/headless/headless_gl.h"

namespace {

const std::string kData = QUORVEX_DATA_DIR;

struct Item {
  int16_t screen;
  const char* text;
  float x, y, scale;  // as the screen draws it: x centre, y baseline
  int16_t choice;     // what the hover test must write
};

// Every item of the four screens with the options at their start values.
const Item kItems[] = {
    {TitleMenu, "Start Bowling", 0, -12, 3.25f, 0},
    {TitleMenu, "Options", 0, -14, 3.25f, 1},
    {TitleMenu, "High Scores", 0, -16, 3.25f, 2},
    {TitleMenu, "Quit", 0, -18, 3.25f, 3},
    {BallSelect, "Prev", -5.25f, -0.5f, 3.25f, 0},
    {BallSelect, "GO", 0, -1, 5.25f, 1},
    {BallSelect, "Next", 5.25f, -0.5f, 3.25f, 2},
    {BallSelect, "Back", 0, -18, 3.25f, 3},
    {BallSelect, "Bowlers : 1", 0, 11.5f, 2.75f, 4},  // until the first bowler has picked
    {Options, "Pin Style : Standard", 0, 0, 3.25f, 0},
    {Options, "Lane Detail : Ultimate", 0, -2, 3.25f, 1},
    {Options, "Done", 0, -18, 3.25f, 2},
    {HighScores, "Done", 0, -18, 3.25f, 3},  // "Done" highlights the title's "Quit"
};

struct Size {
  int width, height;
};
const Size kSizes[] = {{640, 480}, {1024, 768}, {1600, 1200}};

// The centre of the inked box of a text as PrintOutlineText lays it out
// (centred on x, baseline y, one em `scale` wide and half as tall), in world
// units on the plane z = 0.
void TextCentre(const Item& item, float& cx, float& cy) {
  float width = 0;
  for (const char* c = item.text; *c; ++c)
    width += glyphMetrics[static_cast<unsigned char>(*c)].gmfCellIncX;
  float pen = -0.5f * width, left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
  for (const char* c = item.text; *c; ++c) {
    const GlyphMetrics& g = glyphMetrics[static_cast<unsigned char>(*c)];
    if (g.gmfBlackBoxX > 0 && g.gmfBlackBoxY > 0) {
      left = std::min(left, pen + g.gmfptGlyphOriginX);
      right = std::max(right, pen + g.gmfptGlyphOriginX + g.gmfBlackBoxX);
      top = std::max(top, g.gmfptGlyphOriginY);
      bottom = std::min(bottom, g.gmfptGlyphOriginY - g.gmfBlackBoxY);
    }
    pen += g.gmfCellIncX;
  }
  cx = item.x + item.scale * 0.5f * (left + right);
  cy = item.y + 0.5f * item.scale * 0.5f * (top + bottom);
}

float cursorModelview[16];
void RecordCursorMatrix(const Model&, DrawVariant) {
  glGetFloatv(GL_MODELVIEW_MATRIX, cursorModelview);
}

class CursorTipTest : public ::testing::TestWithParam<Size> {
 protected:
  FrameView view;
  void SetUp() override {
    ASSERT_TRUE(gl.ok());
    SetViewport(GetParam().width, GetParam().height);
    outlineFontFile = fontPath.c_str();
    CreateOutlineFont();
    ASSERT_GT(glyphMetrics['O'].gmfBlackBoxY, 0) << "no outline font";
    pin = std::make_unique<Ms3dModel>();
    ASSERT_TRUE(pin->Load((kData + "/MousePin.ms3d").c_str(), nullptr));
    view = FrameView{};
    SetModelDrawHook(RecordCursorMatrix);
  }
  void TearDown() override {
    SetModelDrawHook(nullptr);
    assets = AssetCatalogue{};
    DeleteOutlineFont();
  }

  static void Project(const float modelview[16], const float p[3], double& wx, double& wy) {
    GLdouble mv[16], projection[16];
    GLint viewport[4];
    for (int i = 0; i < 16; ++i) mv[i] = modelview[i];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wz;
    gluProject(p[0], p[1], p[2], mv, projection, viewport, &wx, &wy, &wz);
  }

  // The window point of the drawn pin's visible tip with the cursor at
  // (x, y): the vertex farthest up and to the left, the way it points.
  void DrawnTip(float x, float y, float spin, double& tipX, double& tipY) {
    assets.cursorPinModel = std::move(pin);
    view.drawnCursorX = x;
    view.drawnCursorY = y;
    view.drawnCursorSpin = spin;
    BeginMenuFrame();
    DrawMenuCursor(view);
    pin = std::move(assets.cursorPinModel);
    double best = -1e18;
    for (int32_t i = 0; i < pin->vertexCount; ++i) {
      double wx, wy;
      Project(cursorModelview, pin->vertices[i].position, wx, wy);
      if (wy - wx > best) {
        best = wy - wx;
        tipX = wx;
        tipY = wy;
      }
    }
  }

  // The cursor position that puts the drawn tip on window point (wx, wy).
  void CursorFor(double wx, double wy, float spin, float& x, float& y) {
    x = 512;
    y = 384;
    const float step = 0.25f;
    for (int round = 0; round < 6; ++round) {
      double tx = 0, ty = 0, ax = 0, ay = 0, bx = 0, by = 0;
      DrawnTip(x, y, spin, tx, ty);
      DrawnTip(x + step, y, spin, ax, ay);
      DrawnTip(x, y + step, spin, bx, by);
      x += static_cast<float>((wx - tx) / ((ax - tx) / step));
      y += static_cast<float>((wy - ty) / ((by - ty) / step));
    }
  }

  std::string fontPath = kData + "/Quorvex3.ttf";
  HeadlessGl gl{GetParam().width, GetParam().height};
  std::unique_ptr<Model> pin;
};

int16_t Highlighted(int16_t screen) {
  switch (screen) {
    case TitleMenu:
    case HighScores:
      return game.titleChoice;
    case BallSelect:
      return game.ballMenuChoice;
    case Options:
      return game.optionsRow;
  }
  return -1;
}

TEST_P(CursorTipTest, TipOnAnItemsTextHighlightsThatItem) {
  for (float spin : {0.0f, 75.0f, 200.0f}) {
    for (const Item& item : kItems) {
      float cx, cy;
      TextCentre(item, cx, cy);
      double wx, wy;
      GLfloat camera[16];
      glLoadIdentity();
      gluLookAt(0, 0, 50, 0, 0, 0, 0, 1, 0);
      glGetFloatv(GL_MODELVIEW_MATRIX, camera);
      const float centre[3] = {cx, cy, 0};
      Project(camera, centre, wx, wy);
      float x, y;
      CursorFor(wx, wy, spin, x, y);
      double tx = 0, ty = 0;
      DrawnTip(x, y, spin, tx, ty);
      ASSERT_NEAR(tx, wx, 0.5) << item.text;
      ASSERT_NEAR(ty, wy, 0.5) << item.text;

      game = GameState{};
      game.screenMode = item.screen;
      game.titleChoice = game.ballMenuChoice = game.optionsRow = -1;
      game.cursorX = x;
      game.cursorY = y;
      // The mouse can take the cursor there: the position lies inside the clamps.
      EXPECT_TRUE(x >= 496.8f && x <= 527.59f && y >= 372.5f && y <= 395.1f)
          << item.text << " needs the cursor at " << x << ", " << y;
      HitTestMenu();
      EXPECT_EQ(game.menuHover, 1) << item.text << " cursor " << x << ", " << y;
      EXPECT_EQ(Highlighted(item.screen), item.choice)
          << item.text << " (screen " << item.screen << ", spin " << spin << ") cursor " << x
          << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, CursorTipTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
