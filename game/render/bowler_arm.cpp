#include "game/render/bowler_arm.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "game/assets/draw_slot.h"
#include "game/render/soft_shadow.h"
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

// Under the hall's broad ceiling light: a soft grey, not a hole in the floor.
constexpr SoftShadowLook kArmShadow = {0.5f, 2.5f};

// Column-major, as GL keeps its matrices; enough to follow the arm's joints.
struct Joints {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  void Translate(float x, float y, float z) {
    for (int r = 0; r < 3; ++r) m[12 + r] += m[r] * x + m[4 + r] * y + m[8 + r] * z;
  }
  // glRotatef by degrees about the x axis, or else the y axis.
  void Rotate(float degrees, bool aboutX) {
    const float t = degrees * 3.14159265f / 180, c = std::cos(t), s = std::sin(t);
    float* u = aboutX ? &m[4] : &m[0];  // y column about x, x column about y
    float* v = &m[8];                   // z column either way
    for (int r = 0; r < 3; ++r) {
      const float a = u[r], b = v[r];
      u[r] = aboutX ? c * a + s * b : c * a - s * b;
      v[r] = aboutX ? c * b - s * a : c * b + s * a;
    }
  }
  float X() const { return m[12]; }
  float Z() const { return m[14]; }
};

// Grows `f` to hold a disc of radius r about the joint's place on the floor.
void Hold(ShadowFootprint& f, const Joints& j, float r) {
  f.x0 = std::min(f.x0, j.X() - r);
  f.x1 = std::max(f.x1, j.X() + r);
  f.z0 = std::min(f.z0, j.Z() - r);
  f.z1 = std::max(f.z1, j.Z() + r);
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

// Each part lies within its reach of its joint (the upper arm 11 of the
// shoulder, the forearm 9 of the elbow, the open hand 7 of the wrist, the
// ball 4.5 of its centre); the joints follow the transforms DrawBowlerArm makes.
ShadowFootprint ArmShadowReach(const FrameView& view) {
  const FrameView& c = view;
  Joints j;
  j.Translate(0, kShoulderHeight, 0);
  j.Rotate(c.drawnArmSwingAngle + c.drawnUpperArmAngle, true);
  j.Translate(0, 0, kShoulderOffset);
  ShadowFootprint f = {j.X(), j.Z(), j.X(), j.Z()};
  Hold(f, j, 11);
  j.Translate(0, -kUpperArmLength, 0);
  j.Rotate(c.drawnElbowAngle - c.drawnUpperArmAngle, true);
  Hold(f, j, 9);
  j.Rotate(c.drawnWristAngle, false);
  j.Translate(0, -kForearmLength, 0);
  if (c.drawnHandBendAngle != 0) j.Rotate(c.drawnHandBendAngle - c.drawnElbowAngle, true);
  Hold(f, j, 7);
  if (c.drawnBallHoldState == 1) {
    j.Translate(0, -2, -4);
    Hold(f, j, 4.5f);
  }
  return f;
}

void DrawBowlerArmPasses(const FrameView& view) {
  const float x = view.drawnBowlerX, y = view.drawnBowlerY, h = view.drawnArmHeight;
  glTranslatef(x, 0, y);
  glTranslatef(0, h, 0);
  DrawBowlerArm(view, false);
  glTranslatef(0, -h, 0);
  BeginSoftShadowMarks(kArmShadow);
  glPushMatrix();
  glScalef(1, 0, 1);
  DrawBowlerArm(view, true);
  glPopMatrix();
  EndSoftShadowMarks(ArmShadowReach(view), kArmShadow);
  glTranslatef(-x, 0, -y);
}

int ArmShadowReadTop(const FrameView& view) {
  // Pushed, not undone: the scene after it must find the camera bit for bit.
  glPushMatrix();
  glTranslatef(view.drawnBowlerX, 0, view.drawnBowlerY);
  const int top = SoftShadowReadTop(ArmShadowReach(view), kArmShadow);
  glPopMatrix();
  // The passes reach this matrix by a longer road; a row either way.
  return top + 1;
}
