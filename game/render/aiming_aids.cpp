#include "game/render/aiming_aids.h"

#include <GL/gl.h>

#include <cmath>

#include "game/assets/draw_slot.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

namespace {

constexpr float kMeterLength = 168;
constexpr float kJointSpacing = 5;
constexpr float kAimArrowShortfall = 10;

using V = DrawVariant;

void DrawScaledAlongZ(const std::unique_ptr<Model>& model, float length) {
  glPushMatrix();
  glScalef(1, 1, length);
  DrawSlot(model, V::Plain);
  glPopMatrix();
}

// The arrow ends short of the aim marker.
void DrawAimArrow(float distance) {
  const float len = distance - kAimArrowShortfall;
  DrawScaledAlongZ(assets.aimArrowModel, len);
  glTranslatef(0, 0, -len);
  DrawSlot(assets.aimArrowHeadModel, V::Plain);
  glTranslatef(0, 0, len);
}

// Beyond the meter's end the wrist arrow bends by the whole wrist angle in
// three equal joints.
void DrawPowerMeter(const FrameView& view) {
  const float w = view.drawnWristAngle * 0.33333334f;
  DrawScaledAlongZ(assets.powerSidesModel, kMeterLength);
  DrawScaledAlongZ(assets.powerMeterModel, view.drawnPower * kMeterLength);
  DrawSlot(assets.powerBaseModel, V::Plain);
  glTranslatef(0, 0, -kMeterLength);
  DrawSlot(assets.arrowBaseModel, V::Plain);
  for (int joint = 0; joint < 3; ++joint) {
    glTranslatef(0, 0, -kJointSpacing);
    glRotatef(w, 0, 1, 0);
    DrawSlot(joint < 2 ? assets.arrowMidModel : assets.arrowHeadModel, V::Plain);
  }
  for (int joint = 0; joint < 3; ++joint) {
    glRotatef(-w, 0, 1, 0);
    glTranslatef(0, 0, kJointSpacing);
  }
  glTranslatef(0, 0, kMeterLength);
}

}  // namespace

void DrawAimingAids(const FrameView& view) {
  const int16_t stage = view.drawnThrowStage;
  if (stage < 1 || stage > 3) return;
  const double dx = static_cast<double>(view.drawnBallX) - view.drawnAimX;
  const double dy = static_cast<double>(view.drawnBallY) - view.drawnAimY;
  // A ball exactly on the marker has no heading; 0/0 would put NaN into the
  // modelview matrix for the rest of the frame.
  const float angle = (dx == 0 && dy == 0) ? 0.0f : static_cast<float>(std::atan(dx / dy) * 57.3);
  const float distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  glRotatef(angle, 0, 1, 0);
  if (stage == 1) {
    DrawAimArrow(distance);
  } else {
    DrawPowerMeter(view);
  }
  glRotatef(-angle, 0, 1, 0);
}
