#include <GL/gl.h>

#include <cstdio>

#include "game/assets/outline_text.h"
#include "game/menus/ball_select.h"
#include "game/menus/draw/menu_drawing.h"
#include "game/assets/draw_slot.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

namespace {

void RotateY(float angle) { glRotatef(angle, 0, 1, 0); }

// Ball i on the ring at angle a: its spin, its shadow 4 below, its shine
// turned back to face the viewer.
void DrawCarouselBall(const FrameView& view, int i, float a) {
  const float spin = view.drawnBallSpin, turn = view.drawnCarouselAngle;
  RotateY(a);
  glTranslatef(0, 0, 15);
  // Taking the slot angle back out leaves every ball turned by the carousel and its own spin
  // alone, so all of them show the same side.
  RotateY(spin - a);
  DrawSlot(assets.ballModels[i], DrawVariant::Plain);
  RotateY(-(spin - a));
  glTranslatef(0, -4, 0);
  DrawSlot(assets.ballShadowModel, DrawVariant::Silhouette);
  glTranslatef(0, 4, 0);
  // Cancels both the slot angle and the carousel's turn; just the ring's tilt remains.
  RotateY(-(a + turn));
  DrawSlot(assets.ballShineModel, DrawVariant::Additive);
  RotateY(a + turn);
  glTranslatef(0, 0, -15);
  RotateY(-a);
}

void DrawCarousel(const FrameView& view) {
  const FrameView& s = view;
  // Never more balls than slots, whatever the count says.
  const int count = s.ballCount < 0 ? 0 : s.ballCount > 36 ? 36 : s.ballCount;
  const float turn = view.drawnCarouselAngle;
  glRotatef(30, 1, 0, 0);
  glTranslatef(0, 2, 0);
  RotateY(turn);
  // Slots are ballAngleStep apart: at 30 degrees, ball 3 stands at 90.
  for (int i = 0; i < count; ++i) DrawCarouselBall(view, i, i * s.ballAngleStep);
  RotateY(-turn);
  glTranslatef(0, -2, 0);
  glRotatef(-30, 1, 0, 0);
}

// Above the ring: how many bowlers share the lane, until the first has
// picked; then whose pick it is.
void DrawBowlersLine(const FrameView& view) {
  char text[32];
  if (view.pickingBowler == 0) {
    snprintf(text, sizeof text, "Bowlers : %d", view.bowlerCount);
    DrawMenuItem(text, kBowlersLineX, kBowlersLineY, kBowlersLineScale, view.ballMenuChoice == 4);
  } else {
    snprintf(text, sizeof text, "Bowler %d", view.pickingBowler + 1);
    PrintOutlineText(1, 1, kBowlersLineX, kBowlersLineY, kBowlersLineScale, 0, "%s", text);
  }
}

}  // namespace

void DrawBallSelect(const FrameView& view) {
  const int16_t choice = view.ballMenuChoice;
  DrawMenuHeading(view, "Select a Ball");
  DrawBowlersLine(view);
  DrawMenuItem("Prev", -5.25f, -0.5f, 3.25f, choice == 0);
  DrawMenuItem("GO", 0, -1, 5.25f, choice == 1);
  DrawMenuItem("Next", 5.25f, -0.5f, 3.25f, choice == 2);
  DrawCursorReadout(view, -20);
  DrawMenuItem("Back", 0, -18, 3.25f, choice == 3);
  DrawMenuCursor(view);
  if (assets.ballBackdropModel) DrawMenuBackdrop(view, *assets.ballBackdropModel);
  DrawCarousel(view);
}
