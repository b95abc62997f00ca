#include <GL/gl.h>

#include "game/menus/draw/menu_drawing.h"
#include "game/assets/draw_slot.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

namespace {

struct TitleItem {
  const char* text;
  float y;
};
constexpr TitleItem kTitleItems[4] = {
    {"Start Bowling", -12}, {"Options", -14}, {"High Scores", -16}, {"Quit", -18}};
constexpr float kItemScale = 3.25f;

void RotateY(float angle) { glRotatef(angle, 0, 1, 0); }

// One of the three balls circling at radius 4.5, its shadow turning with the
// circle and its shine always facing the viewer.
void DrawOrbitingBall(float a) {
  RotateY(a);
  glTranslatef(0, 0, 4.5f);
  RotateY(90);
  DrawSlot(assets.ballModels[0], DrawVariant::Plain);
  RotateY(-90);
  glTranslatef(0, -4, 0);
  DrawSlot(assets.ballShadowModel, DrawVariant::Silhouette);
  glTranslatef(0, 4, 0);
  RotateY(-a);
  DrawSlot(assets.ballShineModel, DrawVariant::Additive);
  RotateY(a);
  glTranslatef(0, 0, -4.5f);
  RotateY(-a);
}

// The crowning ball above the centre, turning the other way; its shadow, far
// below, does not turn.
void DrawCrowningBall(float a) {
  RotateY(-a);
  glTranslatef(0, 6.5f, 0);
  DrawSlot(assets.ballModels[0], DrawVariant::Plain);
  glTranslatef(0, -12.5f, 0);
  RotateY(a);
  DrawSlot(assets.ballShadowModel, DrawVariant::Silhouette);
  RotateY(-a);
  glTranslatef(0, 12.5f, 0);
  RotateY(a);
  DrawSlot(assets.ballShineModel, DrawVariant::Additive);
  RotateY(-a);
  glTranslatef(0, -6.5f, 0);
  RotateY(a);
}

void DrawTitleOrnaments(const FrameView& view) {
  const float spin = view.titleSpin;
  glRotatef(30, 1, 0, 0);
  for (int i = 0; i < 3; ++i) DrawOrbitingBall(spin - 120.0f * i);
  DrawCrowningBall(spin - 360.0f);
  glRotatef(-30, 1, 0, 0);
}

}  // namespace

void DrawTitleMenu(const FrameView& view) {
  DrawMenuHeading(view, "Quorvex");
  for (int i = 0; i < 4; ++i)
    DrawMenuItem(kTitleItems[i].text, 0, kTitleItems[i].y, kItemScale, view.titleChoice == i);
  DrawCursorReadout(view, -5);
  DrawMenuCursor(view);
  if (assets.titleBackdropModel) DrawMenuBackdrop(view, *assets.titleBackdropModel);
  DrawTitleOrnaments(view);
}
