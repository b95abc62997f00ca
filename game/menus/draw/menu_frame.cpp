/*
 * Sets up the menu camera, picks the screen to draw and supplies the elements the screens share.
 * DrawMenuScreen calls BeginMenuFrame before the screen's own function, because all positions are
 * relative to that camera. Heading and backdrop take their sway from the same phase, which keeps
 * them in step.
 */
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "game/assets/outline_text.h"
#include "game/menus/ball_select.h"
#include "game/menus/high_scores.h"
#include "game/menus/draw/menu_drawing.h"
#include "game/menus/options_screen.h"
#include "game/menus/screen_flow.h"
#include "game/assets/draw_slot.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

namespace {

// The backdrop sways sideways by up to 5 units and drifts down as it scrolls.
float BackdropOffsetX(const FrameView& view) { return 5 * std::sin(view.backdropPhase) - 8; }
float BackdropOffsetY(const FrameView& view) { return view.backdropScroll; }

}  // namespace

bool DrawMenuScreen(const FrameView& view, int16_t mode) {
  switch (mode) {
    case TitleMenu:
      BeginMenuFrame();
      DrawTitleMenu(view);
      break;
    case BallSelect:
      BeginMenuFrame();
      DrawBallSelect(view);
      break;
    case Options:
      BeginMenuFrame();
      DrawOptionsScreen(view);
      break;
    case HighScores:
      BeginMenuFrame();
      DrawHighScores(view);
      break;
    // An unknown mode draws nothing and does not even clear the buffers, yet the result is still
    // true.
    default:
      break;
  }
  return true;
}

void BeginMenuFrame() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The modelview matrix stays selected, which the transforms of all the elements rely on. The
  // projection is left as it was.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 0, 50, 0, 0, 0, 0, 1, 0);
  glEnable(GL_TEXTURE_2D);
}

void DrawMenuHeading(const FrameView& view, const char* text) {
  // Rocks with the backdrop's sway, up to 5 degrees each way.
  const float angle = BackdropOffsetX(view) + 8;
  // The text goes through "%s" so that a percent sign in it is printed and not read as a format.
  PrintOutlineText(1, 1, 0, 15, 6, angle, "%s", text);
}

void DrawMenuItem(const char* text, float x, float y, float scale, bool highlighted) {
  PrintOutlineText(highlighted ? 2 : 3, 1, x, y, scale, 0, "%s", text);
}

void DrawCursorReadout(const FrameView& view, float y) {
  if (view.showCursorReadout != 1) return;
  PrintOutlineText(1, 1, 0, y, 2, 0, "Mouse x:%f y:%f", view.drawnCursorX, view.drawnCursorY);
}

void DrawMenuCursor(const FrameView& view) {
  // Cursor units are world units on the plane z = 20.
  const float x = view.drawnCursorX - kCursorCentreX, y = view.drawnCursorY - kCursorCentreY;
  const float spin = view.drawnCursorSpin;
  // Placed, tilted and spun in that order, so the pin spins about its own tilted axis. The
  // inverses below run backwards for the same reason.
  glTranslatef(x, y, 20);
  glRotatef(45, 0, 0, 1);
  glRotatef(spin, 0, 1, 0);
  DrawSlot(assets.cursorPinModel, DrawVariant::Plain);
  glRotatef(-spin, 0, 1, 0);
  glRotatef(-45, 0, 0, 1);
  glTranslatef(-x, -y, -20);
}

void DrawMenuBackdrop(const FrameView& view, const Model& tile) {
  const float offsetX = BackdropOffsetX(view), offsetY = BackdropOffsetY(view);
  glTranslatef(0, 0, -19);
  glTranslatef(offsetX, offsetY, 0);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      // Tiles are 16 units apart, with origins from -32 to 48 on both axes before the sway and
      // scroll are added.
      const float x = 16.0f * column - 32, y = 16.0f * row - 32;
      glTranslatef(x, y, 0);
      tile.Draw();
      // Taken back after each tile; otherwise the offsets would add up from one tile to the next.
      glTranslatef(-x, -y, 0);
    }
  }
  glTranslatef(-offsetX, -offsetY, 0);
  glTranslatef(0, 0, 19);
}
