#include "game/render/bowler_arm.h"

#include <GL/gl.h>

#include "game/assets/draw_slot.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

namespace {

constexpr float kShoulderHeight = 19.5f;
constexpr float kShoulderOffset = 4;
constexpr float kUpperArmLength = 10.25f;
constexpr float kForearmLength = 8.25f;

DrawVariant PartVariant(const FrameView& view, bool shadowPass) {
  if (shadowPass) return DrawVariant::Silhouette;
  const int16_t stage = view.drawnThrowStage;
  return (stage >= 1 && stage <= 3) ? DrawVariant::Additive : DrawVariant::Plain;
}

// The highlight is turned back to the world's orientation before it is drawn,
// so it does not swing or twist with the hand.
void DrawHeldBallHighlight(const FrameView& view) {
  const FrameView& c = view;
  glRotatef(-c.drawnWristAngle, 0, 1, 0);
  glRotatef(-c.drawnElbowAngle, 1, 0, 0);
  glRotatef(-c.drawnArmSwingAngle, 1, 0, 0);
  glRotatef(c.drawnBallX, 0, 0, 1);
  DrawSlot(assets.ballShineModel, DrawVariant::Additive);
  glRotatef(-c.drawnBallX, 0, 0, 1);
  glRotatef(c.drawnArmSwingAngle, 1, 0, 0);
  glRotatef(c.drawnElbowAngle, 1, 0, 0);
  glRotatef(c.drawnWristAngle, 0, 1, 0);
}

void DrawHeldBall(const FrameView& view, bool shadowPass, DrawVariant variant) {
  glTranslatef(0, -2, -4);
  DrawSlot(SlotAt(assets.ballModels, view.ballIndex), variant);
  if (!shadowPass) DrawHeldBallHighlight(view);
  glTranslatef(0, 2, 4);
}

}  // namespace

void DrawBowlerArm(const FrameView& view, bool shadowPass) {
  const FrameView& c = view;
  const DrawVariant variant = PartVariant(view, shadowPass);
  const bool held = c.drawnBallHoldState == 1;
  const bool bent = c.drawnHandBendAngle != 0;

  // Shoulder.
  glTranslatef(0, kShoulderHeight, 0);
  glRotatef(c.drawnArmSwingAngle, 1, 0, 0);
  glRotatef(c.drawnUpperArmAngle, 1, 0, 0);
  glTranslatef(0, 0, kShoulderOffset);
  DrawSlot(assets.upperArmModel, variant);
  // Elbow; the wrist turn twists forearm, hand and ball about the forearm.
  glTranslatef(0, -kUpperArmLength, 0);
  glRotatef(-c.drawnUpperArmAngle, 1, 0, 0);
  glRotatef(c.drawnElbowAngle, 1, 0, 0);
  glRotatef(c.drawnWristAngle, 0, 1, 0);
  DrawSlot(assets.forearmModel, variant);
  // Wrist.
  glTranslatef(0, -kForearmLength, 0);
  if (bent) {
    glRotatef(-c.drawnElbowAngle, 1, 0, 0);
    glRotatef(c.drawnHandBendAngle, 1, 0, 0);
  }
  DrawSlot(held ? assets.handModel : assets.handReleasedModel, variant);
  if (held) DrawHeldBall(view, shadowPass, variant);

  if (bent) {
    glRotatef(-c.drawnHandBendAngle, 1, 0, 0);
    glRotatef(c.drawnElbowAngle, 1, 0, 0);
  }
  glTranslatef(0, kForearmLength, 0);
  glRotatef(-c.drawnWristAngle, 0, 1, 0);
  glRotatef(-c.drawnElbowAngle, 1, 0, 0);
  glRotatef(c.drawnUpperArmAngle, 1, 0, 0);
  glTranslatef(0, kUpperArmLength, 0);
  glTranslatef(0, 0, -kShoulderOffset);
  glRotatef(-c.drawnUpperArmAngle, 1, 0, 0);
  glRotatef(-c.drawnArmSwingAngle, 1, 0, 0);
  glTranslatef(0, -kShoulderHeight, 0);
}

void DrawBowlerArmPasses(const FrameView& view) {
  const float x = view.drawnBowlerX, y = view.drawnBowlerY, h = view.drawnArmHeight;
  glTranslatef(x, 0, y);
  glTranslatef(0, h, 0);
  DrawBowlerArm(view, false);
  glTranslatef(0, -h, 0);
  glPushMatrix();
  glScalef(1, 0, 1);
  DrawBowlerArm(view, true);
  glPopMatrix();
  glTranslatef(-x, 0, -y);
}
