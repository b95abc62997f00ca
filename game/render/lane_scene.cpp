#include "game/render/lane_scene.h"

#include <GL/gl.h>

#include "game/assets/draw_slot.h"
#include "game/render/lane_gloss.h"
#include "game/render/oil_map.h"
#include "game/render/pin_detail.h"
#include "game/render/soft_shadow.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

namespace {

constexpr float kLaneSpacing = 132;

// Translucent, so the boards show through; the ball's own are darker, as it
// hides the light right over its contact.
constexpr float kPinShadowDarkness = 0.5f;
constexpr float kBallShadowDarkness = 0.6f;

using V = DrawVariant;

const std::unique_ptr<Model>& CurrentBall(const FrameView& view) { return SlotAt(assets.ballModels, view.ballIndex); }
// The pin style's model, the lighter one where the pin is drawn small; with
// the pin's position current.
const std::unique_ptr<Model>& CurrentPin(const FrameView& view) {
  return SlotAt(PinDrawnSmall() ? assets.pinFarModels : assets.pinModels, view.pinStyle);
}

// A lane model, each of its lanes glossed by its own deck lights.
void DrawLaneModel() {
  // GL transforms a light's position by the modelview matrix current at the call, so this must
  // follow the move to the lane's x.
  BeginLaneGloss();
  DrawSlot(assets.laneModel, V::Plain);
  EndLaneGloss();
}

// One neighbouring unit at x, its first deck's rack standing, with the extras
// its detail level gives it.
void DrawNeighbourLane(const FrameView& view, float x) {
  const int16_t detail = view.laneDetail;
  glTranslatef(x, 0, 0);
  DrawLaneModel();
  DrawSlot(assets.standingRackModel, V::Plain);
  if (detail > 1) {
    if (detail > 2) DrawSlot(assets.ceilingModel, V::Plain);
    DrawSlot(assets.ballReturnModel, V::Plain);
    DrawSlot(assets.ballReturnShaderModel, V::AlphaScaled);
  }
  glTranslatef(-x, 0, 0);
}

void DrawWall(const std::unique_ptr<Model>& wall, float x) {
  glTranslatef(x, 0, 0);
  DrawSlot(wall, V::Plain);
  glTranslatef(-x, 0, 0);
}

// The pin's lean and turn, applied at its position.
void RotatePin(const Pin& pin) {
  // GL applies the last rotation to the model first: the pin spins about its own axis, tips about
  // x, then the tip is turned to its heading. With tilt 90 and leanDir 90 the head points along
  // +x.
  glRotatef(pin.leanDir, 0, 1, 0);
  glRotatef(pin.tilt, 1, 0, 0);
  glRotatef(static_cast<float>(pin.yaw), 0, 1, 0);
}

void UnrotatePin(const Pin& pin) {
  glRotatef(-static_cast<float>(pin.yaw), 0, 1, 0);
  glRotatef(-pin.tilt, 1, 0, 0);
  glRotatef(-pin.leanDir, 0, 1, 0);
}

void DrawBallShadow(const std::unique_ptr<Model>& shadow) {
  BeginTranslucentShadow(kBallShadowDarkness);
  DrawSlot(shadow, V::Silhouette);
  EndTranslucentShadow();
}

void DrawGutterShadow(const FrameView& view) {
  const FrameView& c = view;
  // The shadow snaps to the middle of the gutter on the ball's side, whatever its exact x; at
  // exactly 0 it stays on the centre line.
  float x = 0;
  if (c.drawnBallX > 0) x = kGutterBottomX;
  if (c.drawnBallX < 0) x = -kGutterBottomX;
  glTranslatef(x, 0, c.drawnBallY);
  DrawBallShadow(assets.gutterShadowModel);
  glTranslatef(-x, 0, -c.drawnBallY);
}

}  // namespace

void DrawLaneSet(const FrameView& view) {
  const int16_t detail = view.laneDetail;
  glTranslatef(0, -0.2f, 0);
  DrawLaneModel();
  if (detail > 2) DrawSlot(assets.ceilingModel, V::Plain);
  DrawSlot(assets.ballReturnModel, V::Plain);
  DrawSlot(assets.ballReturnShaderModel, V::AlphaScaled);
  if (detail > 0) {
    // The lane model holds two lanes, at 0 and 66, so a step of 132 clears a whole pair.
    // Neighbours stand at 132, 264 and -132, with walls at 396 and -264.
    DrawNeighbourLane(view, kLaneSpacing);
    DrawNeighbourLane(view, 2 * kLaneSpacing);
    if (detail > 2) DrawWall(assets.rightWallModel, 3 * kLaneSpacing);
    DrawNeighbourLane(view, -kLaneSpacing);
    if (detail > 2) DrawWall(assets.leftWallModel, -2 * kLaneSpacing);
  }
  glTranslatef(0, 0.2f, 0);
}

// The highlight turns about the lane axis by as many degrees as the rack's x.
void DrawRackBall(const FrameView& view) {
  const FrameView& c = view;
  if (c.drawnBallHoldState != 0) return;
  const float x = c.drawnReturnBallX, h = c.drawnReturnBallHeight, y = c.drawnReturnBallY;
  glTranslatef(x, h, y);
  glRotatef(c.drawnReturnBallRoll, 1, 0, 0);
  DrawSlot(CurrentBall(view), V::Plain);
  // The roll is undone before the highlight is drawn, or the shine would spin with the ball.
  glRotatef(-c.drawnReturnBallRoll, 1, 0, 0);
  glRotatef(x, 0, 0, 1);
  DrawSlot(assets.ballShineModel, V::Additive);
  glRotatef(-x, 0, 0, 1);
  glTranslatef(0, -h, 0);
  DrawBallShadow(assets.ballShadowModel);
  glTranslatef(0, h, 0);
  glTranslatef(-x, -h, -y);
}

void DrawPinsetterDeck(const FrameView& view) {
  const float timer = view.deckTimer;
  // Written as a negated less-than, the test also rejects a NaN timer.
  if (view.ballReturnStage <= 0 || !(timer < 1501)) return;
  // The open picker shows at both ends of the cycle: at 1 or below, and from 1500 until the deck
  // disappears at 1501.
  const bool closed = timer > 1 && timer < 1500;
  const std::unique_ptr<Model>& picker = closed ? assets.pinPickerModel : assets.pinPickerOpenModel;
  for (int i = 0; i < 10; ++i) {
    const float* spot = view.drawnDeckSpots[i];
    glTranslatef(spot[0], spot[2], spot[1]);
    DrawSlot(picker, V::Plain);
    // The housing leaves the middle of the second and third rows open.
    if (i != 4 && i != 7 && i != 8) DrawSlot(assets.pinPickerCaseModel, V::Plain);
    glTranslatef(-spot[0], -spot[2], -spot[1]);
  }
}

void DrawSweeper(const FrameView& view) {
  if (view.ballReturnStage <= 0 || view.sweeperStage >= 2) return;
  const float h = view.drawnSweeperHeight, y = view.drawnSweeperY;
  glTranslatef(0, h, y);
  DrawSlot(assets.sweeperModel, V::Plain);
  DrawSlot(assets.sweeperBannerModel, V::Plain);
  glTranslatef(0, -h, -y);
}

// Standing and falling pins on the deck; a pin sinking into the pit casts none.
void DrawPinShadows(const FrameView& view) {
  BeginTranslucentShadow(kPinShadowDarkness);
  glPushMatrix();
  glScalef(1, 0, 1);
  for (const Pin& pin : view.drawnPins) {
    if (pin.inPlay != 1 || pin.pitDepth != 0) continue;
    glTranslatef(0, pin.z, 0);
    glTranslatef(pin.x, 0, pin.y);
    const std::unique_ptr<Model>& shadow =
        PinDrawnSmall() ? assets.pinShadowFarModel : assets.pinShadowModel;
    RotatePin(pin);
    // Standing, a pin's shadow is the ring of its belly.
    if (shadow && pin.tilt == 0) shadow->DrawFlattenedSilhouette();
    else DrawSlot(shadow, V::Silhouette);
    UnrotatePin(pin);
    glTranslatef(-pin.x, 0, -pin.y);
    glTranslatef(0, -pin.z, 0);
  }
  glPopMatrix();
  EndTranslucentShadow();
}

void DrawPins(const FrameView& view) {
  for (const Pin& pin : view.drawnPins) {
    if (pin.inPlay != 1) continue;
    const float height = pin.pitDepth + pin.z;
    glTranslatef(0, height, 0);
    glTranslatef(pin.x, 0, pin.y);
    const std::unique_ptr<Model>& model = CurrentPin(view);
    RotatePin(pin);
    DrawSlot(model, V::Plain);
    UnrotatePin(pin);
    glTranslatef(-pin.x, 0, -pin.y);
    glTranslatef(0, -height, 0);
  }
}

// Below a height of 2 only the gutter shadow shows, from 2.25 up only the ball
// shadow; past the pit edge or in the return cycle neither.
void DrawLaneBall(const FrameView& view) {
  const FrameView& c = view;
  if (c.drawnBallHoldState != 2) return;
  const bool onLane = view.ballReturnStage == 0 && c.drawnBallY > kPitEdgeY;
  // Between 2 and 2.25 both shadows are drawn: a height of 2.1 passes this test and the one below,
  // so the handover leaves no gap.
  if (onLane && c.drawnBallHeight < 2.25f) DrawGutterShadow(view);
  const float x = c.drawnBallX, y = c.drawnBallY, h = c.drawnBallHeight;
  glTranslatef(x, 0, y);
  // Drawn before the matrix rises by h, so the shadow stays at lane level.
  if (onLane && h >= 2) DrawBallShadow(assets.ballShadowModel);
  glTranslatef(0, h, 0);
  glRotatef(-c.drawnGutterRollAngle, 1, 0, 0);
  glRotatef(c.drawnWristAngle, 0, 1, 0);
  // This roll reaches the model first, so the wrist angle then turns the rolling axis with it. The
  // negative sign carries the ball's top toward lower z, where the pit lies.
  glRotatef(-c.drawnBallRollAngle, 1, 0, 0);
  DrawSlot(CurrentBall(view), V::Plain);
  glRotatef(c.drawnBallRollAngle, 1, 0, 0);
  glRotatef(-c.drawnWristAngle, 0, 1, 0);
  glRotatef(c.drawnGutterRollAngle, 1, 0, 0);
  glRotatef(x, 0, 0, 1);
  DrawSlot(assets.ballShineModel, V::Additive);
  glRotatef(-x, 0, 0, 1);
  glTranslatef(0, -h, 0);
  glTranslatef(-x, 0, -y);
}

void DrawLaneScene(const FrameView& view) {
  DrawLaneSet(view);
  DrawRackBall(view);
  DrawPinsetterDeck(view);
  DrawSweeper(view);
  // The oil follows cameraView alone, so it is still drawn when the held pin view overrides the
  // camera.
  if (view.cameraView == 1 || view.cameraView == 2) DrawLaneOil(view);
  DrawPinShadows(view);
  DrawPins(view);
  DrawLaneBall(view);
}
