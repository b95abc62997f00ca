/*
 * Text is laid over the frame by stacking an orthographic projection on the caller's matrices and
 * printing through PrintOutlineText. BeginTextOverlay pushes both matrix stacks and EndTextOverlay
 * pops them, so the two must be called in pairs, with the printing between.
 */
#include "game/assets/text_overlay.h"

#include <GL/gl.h>

#include "game/assets/outline_text.h"

namespace {

constexpr float kRim = 1.5f;

}  // namespace

// A 1920 by 1080 viewport gives 768 * 1920 / 1080, about 1365; the size check also keeps a zero
// height out of the division.
float OverlayLayoutWidth() {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (viewport[2] <= 0 || viewport[3] <= 0) return kOverlayLayoutHeight * 4 / 3;
  return kOverlayLayoutHeight * static_cast<float>(viewport[2]) / static_cast<float>(viewport[3]);
}

void BeginTextOverlay(float width) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, width, 0, kOverlayLayoutHeight, -50, 50);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

void EndTextOverlay() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
}

void PrintRimmedText(int16_t texture, float x, float y, float scale, const char* text) {
  static const float kDirections[8][2] = {{1, 0},  {0.7f, 0.7f},   {0, 1},  {-0.7f, 0.7f},
                                          {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};
  for (const auto& d : kDirections)
    PrintOutlineText(0, 0, x + kRim * d[0], y + kRim * d[1], scale, 0, "%s", text);
  // Last, because with depth testing off later text covers earlier.
  PrintOutlineText(texture, 1, x, y, scale, 0, "%s", text);
}
