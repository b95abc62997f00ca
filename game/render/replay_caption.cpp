/*
 * Draws one word of outline text in a fixed 1024 x 768 layout, swapping both matrices for its own
 * while it does so, and returns at once when the view carries no caption.
 */
#include "game/render/replay_caption.h"

#include <GL/gl.h>

#include "game/assets/model.h"
#include "game/assets/outline_text.h"

namespace {

constexpr float kLayoutWidth = 1024;
constexpr float kLayoutHeight = 768;
// Bottom left, clear of the arm and the aiming aids.
constexpr float kCaptionX = 130;
constexpr float kCaptionY = 40;
constexpr float kCaptionScale = 56;

}  // namespace

void DrawReplayCaption(const FrameView& view) {
  if (view.replayShow.caption == 0) return;
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, kLayoutWidth, 0, kLayoutHeight, -50, 50);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  ApplyFrameStartMaterial();
  PrintOutlineText(1, 1, kCaptionX, kCaptionY, kCaptionScale, 0, "REPLAY");
  // Projection is popped first, so the function ends with the model-view matrix selected.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glEnable(GL_DEPTH_TEST);
}
