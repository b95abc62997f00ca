#include "game/sim/pins.h"

#include <cmath>

#include "game/shell/state/game_state.h"
#include "game/sim/portable_trig.h"
#include "game/sim/random_draw.h"
#include "game/sim/sound_cue.h"

// Each pin is a point with a lean, three collision points along its axis and
// fixed exchange factors; no rigid-body solver. Rates are per tick and scaled
// by timeScale; position corrections and velocity assignments of a contact
// are not.

namespace {

constexpr float kDegreesPerRadian = 57.3f;
constexpr float kBallPinReach = 6.5f;  // ball radius 4 + pin radius 2.5
constexpr float kPinPinReach = 5.0f;
constexpr float kSideWall = 26.5f;
constexpr float kFarWall = -55.0f;
constexpr float kPitFloor = -50.0f;
constexpr float kGravity = 0.0005f;
constexpr float kFallCap = -1.0f;

// A lean-direction rate in -1..1 in steps of 0.1, never exactly 0.
float DrawLeanRate(float whenZero) {
  float rate = 0.1f * static_cast<float>(RandomDraw(21) - 10);
  return rate == 0 ? whenZero : rate;
}

// A pin that meets the far wall or climbs out of the pit gets a random
// sideways kick of 0.1 to 0.9 either way.
void KickSideways(Pin& pin) {
  if (RandomDraw(2) == 0) {
    pin.vx += 0.1f * static_cast<float>(RandomDraw(9) + 1);
  } else {
    pin.vx -= 0.1f * static_cast<float>(RandomDraw(9) + 1);
  }
}

void Fall(float& vz, float ts) {
  vz -= kGravity * ts;
  if (vz < kFallCap) vz = kFallCap;
}

// The first landing may stop the pin turning or slow its turn.
void SettleTurnOnFirstLanding(Pin& pin) {
  if (RandomDraw(12) != 0) {
    pin.leanDirRate = 0;
  } else if (RandomDraw(3) == 0) {
    pin.leanDirRate *= 0.5f;
  } else if (RandomDraw(3) == 0) {
    pin.leanDirRate *= 0.75f;
  }
  pin.landed = 1;
}

void LandOnDeck(Pin& pin) {
  pin.z = kPinLyingHeight;
  pin.tiltRate = 0;
  if (pin.landed == 0) SettleTurnOnFirstLanding(pin);
  if (pin.tilt < 0) pin.tilt = -90;
  if (pin.tilt > 0) pin.tilt = 90;
  pin.vz = 0;
}

void StepPinFall(Pin& pin, float ts) {
  pin.tilt += ts * pin.tiltRate;
  if (pin.tilt < -90) {
    pin.tilt = -90;
    pin.tiltRate = 0;
  } else if (pin.tilt > 90) {
    pin.tilt = 90;
    pin.tiltRate = 0;
  }
  pin.leanDir += ts * pin.leanDirRate;
  if (pin.knocked != 1) return;
  pin.z += ts * pin.vz;
  if (pin.z < kPinLyingHeight && pin.y > -54.5f) LandOnDeck(pin);
  Fall(pin.vz, ts);
}

// Sideways part of a ball contact; returns the ball's correction.
float PushAcross(Pin& pin, float ballX, float s) {
  if (pin.x > ballX) {
    pin.vx = s * 0.083333336f * (pin.x - ballX);
    pin.tiltRate = 0.5f * s * (pin.x - ballX);
    if (pin.tiltRate == 0) pin.tiltRate = -0.1f;
    pin.vz = s * 0.13333334f;
    pin.x += 0.55f * (kBallPinReach - std::fabs(ballX - pin.x)) + 0.1f;
    return -0.45f * (kBallPinReach - std::fabs(ballX - pin.x));
  }
  if (pin.x < ballX) {
    pin.vx = -s * 0.083333336f * (ballX - pin.x);
    pin.tiltRate = -0.5f * s * (ballX - pin.x);
    if (pin.tiltRate == 0) pin.tiltRate = 0.1f;
    pin.vz = s * 0.13333334f;
    pin.x -= 0.55f * (kBallPinReach - std::fabs(ballX - pin.x)) + 0.1f;
    return 0.45f * (kBallPinReach - std::fabs(ballX - pin.x));
  }
  return 0;
}

// Along-the-lane part of a ball contact; returns the ball's correction, which
// has the pin's sign: a pin ahead is pushed on and the ball follows.
float PushAlong(Pin& pin, float ballY, float s) {
  if (pin.y > ballY) {
    pin.vy = s * 0.083333336f * (pin.y - ballY);
    pin.leanDirRate = DrawLeanRate(-0.1f);
    pin.vz = s * 0.13333334f;
    pin.y += 0.55f * (kBallPinReach - std::fabs(ballY - pin.y)) + 0.1f;
    return 0.45f * (kBallPinReach - std::fabs(ballY - pin.y));
  }
  if (pin.y < ballY) {
    pin.vy = -s * 0.083333336f * (ballY - pin.y);
    pin.leanDirRate = DrawLeanRate(0.1f);
    pin.vz = s * 0.13333334f;
    pin.y -= 0.55f * (kBallPinReach - std::fabs(ballY - pin.y)) + 0.1f;
    return -0.45f * (kBallPinReach - std::fabs(ballY - pin.y));
  }
  return 0;
}

// Whether the distance sqrt(dx * dx + dy * dy) is below `reach`. The square is tested
// first only to skip the root: reach * reach is exact for the reaches used here, so
// the result is the root's.
bool Within(float dx, float dy, float reach) {
  float squared = dx * dx + dy * dy;
  return squared < reach * reach && std::sqrt(squared) < reach;
}

void CountFirstTouch(Pin& pin) {
  if (pin.knocked == 0) game.pinsKnocked += 1;
  pin.knocked = 1;
}

// A collision point and its offset from the pin's centre.
struct Point {
  float x;
  float y;
  float ox;
  float oy;
};

// Offsets of a pin's collision points k = 0, 1, 2 from its centre: 6 apart
// along a lying pin's axis, all at the centre of an upright one. A pass of
// CollidePins changes no tilt or lean direction, so they are worked out once
// per pass; the points follow the centres as contacts move them.
struct AxisOffsets {
  float ox[3];
  float oy[3];
};

using PassOffsets = AxisOffsets[10];

void ComputeAxisOffsets(PassOffsets& offsets) {
  for (int i = 0; i < 10; ++i) {
    const Pin& pin = game.pins[i];
    float lean = PortableSin(pin.tilt / kDegreesPerRadian);
    float dir = pin.leanDir / kDegreesPerRadian;
    float across = PortableSin(dir);
    float along = PortableCos(dir);
    for (int k = 0; k < 3; ++k) {
      float reach = static_cast<float>(1 - k) * 6.0f * lean;
      offsets[i].ox[k] = reach * across;
      offsets[i].oy[k] = reach * along;
    }
  }
}

Point AxisPoint(const PassOffsets& offsets, int i, int k) {
  const Pin& pin = game.pins[i];
  float ox = offsets[i].ox[k];
  float oy = offsets[i].oy[k];
  return {pin.x + ox, pin.y + oy, ox, oy};
}

// Moves the two pins apart along one axis. `ci`, `cj` are the centres' values,
// `pi`, `pj` the points' values; pin i's point is measured again after its own
// move, from its new centre and the point's offset.
void Separate(float& ci, float& cj, float pi, float offset, float pj) {
  if (ci > cj) {
    ci += 0.75f * (kPinPinReach - std::fabs(pi - pj)) + 0.1f;
    cj -= 0.5f * (kPinPinReach - std::fabs(ci + offset - pj));
  } else if (ci < cj) {
    ci -= 0.75f * (kPinPinReach - std::fabs(pi - pj)) + 0.1f;
    cj += 0.5f * (kPinPinReach - std::fabs(ci + offset - pj));
  }
}

void StrikePin(Pin& a, Pin& b, Point pa, Point pb) {
  float avx = a.vx, avy = a.vy;
  a.vx = 0.8f * b.vx;
  a.vy = 0.8f * b.vy;
  b.vx = 0.9f * avx;
  b.vy = 0.9f * avy;
  b.vz = std::fabs(b.vx) + std::fabs(b.vy) / 3;
  b.tiltRate = 0.5f * (a.tiltRate + 0.1f * static_cast<float>(RandomDraw(21) - 10));
  if (b.tiltRate == 0) b.tiltRate = 0.1f;
  b.leanDirRate = DrawLeanRate(0.1f);
  Separate(a.x, b.x, pa.x, pa.ox, pb.x);
  Separate(a.y, b.y, pa.y, pa.oy, pb.y);
  if (b.knocked == 0) {
    game.pinsKnocked += 1;
    b.knocked = 1;
  }
}

// A knocked pin's point against every point of every other pin in play.
void StrikeFromPoint(const PassOffsets& offsets, int i, Point pi) {
  for (int j = 0; j < 10; ++j) {
    if (j == i || game.pins[j].inPlay != 1) continue;
    for (int m = 0; m < 3; ++m) {
      Point pj = AxisPoint(offsets, j, m);
      if (Within(pi.x - pj.x, pi.y - pj.y, kPinPinReach)) {
        StrikePin(game.pins[i], game.pins[j], pi, pj);
      }
    }
  }
}

void SlideWithFriction(Pin& pin, float ts) {
  pin.x += ts * pin.vx;
  pin.y += ts * pin.vy;
  pin.vx *= 1 - 0.004f * ts;
  pin.vy *= 1 - 0.004f * ts;
}

void BounceOffWalls(Pin& pin) {
  if (pin.x < -kSideWall) {
    pin.x = -kSideWall;
    pin.vx = -pin.vx;
  }
  if (pin.x > kSideWall) {
    pin.x = kSideWall;
    pin.vx = -pin.vx;
  }
  if (pin.y < kFarWall) {
    pin.y = kFarWall;
    pin.vy *= -0.25f;
    KickSideways(pin);
  }
}

// Over the pit a pin rights itself in steps of 30 degrees (no clamp, so it may
// keep flipping about 0) and sinks.
void SinkIntoPit(Pin& pin, float ts) {
  if (pin.tilt < 0) {
    pin.tilt += 30 * ts;
  } else if (pin.tilt > 0) {
    pin.tilt -= 30 * ts;
  }
  pin.pitDepth += ts * pin.vz;
  if (pin.pitDepth < kPitFloor) pin.pitDepth = kPitFloor;
  Fall(pin.vz, ts);
}

void MovePin(Pin& pin, float ts) {
  SlideWithFriction(pin, ts);
  BounceOffWalls(pin);
  if (pin.y <= kPitEdgeY) SinkIntoPit(pin, ts);
  // A sunk pin cannot climb back onto the deck.
  if (pin.pitDepth < 0 && pin.y > kPitEdgeY) {
    pin.y = kPitEdgeY;
    pin.vy *= -0.25f;
    KickSideways(pin);
  }
}

}  // namespace

void RackPins(float height) {
  for (int i = 0; i < 10; ++i) {
    Pin& pin = game.pins[i];
    pin.x = kPinSpots[i][0];
    pin.y = kPinSpots[i][1];
    pin.yaw = static_cast<int16_t>(10 * RandomDraw(36));
    pin.z = height;
    pin.vx = pin.vy = 0;
    pin.tilt = pin.tiltRate = 0;
    pin.leanDir = pin.leanDirRate = 0;
    pin.pitDepth = 0;
    pin.vz = 0;
    pin.knocked = 0;
    pin.landed = 0;
  }
}

void UpdatePinFall() {
  for (Pin& pin : game.pins) {
    if (pin.pitDepth == 0) StepPinFall(pin, game.timeScale);
  }
}

void CollideBallWithPins() {
  const float ballX = game.ballX;
  const float ballY = game.ballY;
  const float s = game.ballSpeed;
  float dx = 0, dy = 0;
  int touched = 0;
  for (Pin& pin : game.pins) {
    if (pin.inPlay != 1) continue;
    if (!Within(ballX - pin.x, ballY - pin.y, kBallPinReach)) continue;
    pin.vx = 0;
    pin.vy = 0;
    touched += 1;
    dx += PushAcross(pin, ballX, s);
    dy += PushAlong(pin, ballY, s);
    CountFirstTouch(pin);
    pin.vx *= 0.75f;
    pin.vy *= 0.75f;
    if (game.pinHitSounded == 0) {
      PlayCue(Cue::Strike);
      game.pinHitSounded = 1;
    }
    pin.tiltRate *= 0.5f;
  }
  game.ballX += dx;
  game.ballY += dy;
  game.ballSpeed *= 1 - 0.002f * game.timeScale * static_cast<float>(touched);
}

// The loop order is part of the behaviour: every test sees the positions as
// earlier contacts of the same pass left them, except that pin i's point is
// taken once per k.
void CollidePins() {
  PassOffsets offsets;
  ComputeAxisOffsets(offsets);
  for (int i = 0; i < 10; ++i) {
    for (int k = 0; k < 3; ++k) {
      Point pi = AxisPoint(offsets, i, k);
      if (game.pins[i].inPlay != 1 || game.pins[i].knocked != 1) continue;
      StrikeFromPoint(offsets, i, pi);
    }
  }
}

void MovePins() {
  for (Pin& pin : game.pins) {
    if (pin.inPlay == 1) MovePin(pin, game.timeScale);
  }
}
