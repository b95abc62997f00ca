// Pin contacts, falls, slides, walls and the pit, on small fixtures: a fresh
// state with only the pins a case needs in play.
#include "game/sim/pins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "game/shell/state/game_state.h"
#include "game/sim/random_draw.h"
#include "tests/support/cue_recorder.h"

namespace {

constexpr uint32_t kSeed = 3;

// A racked deck with only the listed pins in play.
void DeckWith(std::initializer_list<int> inPlay) {
  game = GameState{};
  SeedGameRandom(kSeed);
  RackPins(7.5f);
  for (int i : inPlay) game.pins[i].inPlay = 1;
  game.ballSpeed = 0.3f;
  game.ballHeight = 4;
  game.timeScale = 1;
}

void BallAt(float x, float y) {
  game.ballX = x;
  game.ballY = y;
}

// ---- Ball against pins --------------------------------------------------

struct Reach {
  float dx;
  float dy;
  bool touched;
};

class BallReach : public ::testing::TestWithParam<Reach> {};

TEST_P(BallReach, TouchesOnlyInsideSixAndAHalf) {
  Reach r = GetParam();
  DeckWith({0});
  BallAt(r.dx, r.dy);
  CollideBallWithPins();
  EXPECT_EQ(game.pins[0].knocked, r.touched ? 1 : 0);
  EXPECT_EQ(game.pinsKnocked, r.touched ? 1 : 0);
  if (!r.touched) {
    EXPECT_EQ(game.ballSpeed, 0.3f);
    EXPECT_EQ(game.ballX, r.dx);
    EXPECT_EQ(game.ballY, r.dy);
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, BallReach,
                         ::testing::Values(Reach{0, 6.4f, true}, Reach{0, 6.5f, false},
                                           Reach{6.4f, 0, true}, Reach{-6.5f, 0, false},
                                           Reach{3.9f, 5.0f, true}, Reach{3.9f, 5.3f, false}));

TEST(BallContact, PinInLineGetsNoSidewaysPush) {
  DeckWith({0});
  BallAt(0, 5);
  CollideBallWithPins();
  const Pin& pin = game.pins[0];
  EXPECT_EQ(pin.x, 0);
  EXPECT_EQ(pin.vx, 0);
  EXPECT_EQ(pin.tiltRate, 0);
  EXPECT_EQ(game.ballX, 0);
  // Along the lane it is pushed on, and the ball follows.
  EXPECT_LT(pin.y, 0);
  EXPECT_LT(pin.vy, 0);
  EXPECT_LT(game.ballY, 5);
  EXPECT_NE(pin.leanDirRate, 0);
}

TEST(BallContact, PinLevelWithBallGetsNoPushAlongAndDrawsNothing) {
  DeckWith({0});
  BallAt(5, 0);
  CollideBallWithPins();
  const Pin& pin = game.pins[0];
  EXPECT_EQ(pin.y, 0);
  EXPECT_EQ(pin.vy, 0);
  EXPECT_EQ(pin.leanDirRate, 0);
  EXPECT_EQ(game.ballY, 0);
  // Pushed away across the lane, the ball away from it.
  EXPECT_LT(pin.x, 0);
  EXPECT_LT(pin.vx, 0);
  EXPECT_GT(game.ballX, 5);
  EXPECT_GT(pin.vz, 0);
  // No lean-direction draw was taken: the generator is where the rack left it.
  int next = GameRand();
  SeedGameRandom(kSeed);
  for (int i = 0; i < 10; ++i) RandomDraw(36);
  EXPECT_EQ(next, GameRand());
}

// A pin off to one side and ahead: pushed forward and outward, tipping away.
TEST(BallContact, PinAheadAndAsideIsPushedAwayAndForward) {
  DeckWith({0});
  BallAt(2, 5);
  CollideBallWithPins();
  const Pin& pin = game.pins[0];
  EXPECT_LT(pin.x, 0);
  EXPECT_LT(pin.vx, 0);
  EXPECT_LT(pin.tiltRate, 0);
  EXPECT_LT(pin.y, 0);
  EXPECT_LT(pin.vy, 0);
  EXPECT_GT(game.ballX, 2);
  EXPECT_LT(game.ballY, 5);
  EXPECT_FLOAT_EQ(pin.vz, 0.3f * 0.13333334f);
}

class TwoPinsSlowBall : public ::testing::TestWithParam<float> {};

TEST_P(TwoPinsSlowBall, ByFourThousandthsPerTimeScale) {
  float ts = GetParam();
  DeckWith({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  game.timeScale = ts;
  BallAt(0, -8);  // 6 from pins[1] and pins[2], 8 or more from the others
  CollideBallWithPins();
  EXPECT_EQ(game.pinsKnocked, 2);
  EXPECT_EQ(game.pins[1].knocked, 1);
  EXPECT_EQ(game.pins[2].knocked, 1);
  EXPECT_FLOAT_EQ(game.ballSpeed, 0.3f * (1 - 0.004f * ts));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, TwoPinsSlowBall, ::testing::Values(1.0f, 0.5f, 0.001f));

TEST(BallContact, PinOutOfPlayIsNotTouched) {
  DeckWith({});
  BallAt(0, 3);
  CollideBallWithPins();
  EXPECT_EQ(game.pins[0].knocked, 0);
  EXPECT_EQ(game.pinsKnocked, 0);
  EXPECT_EQ(game.ballSpeed, 0.3f);
}

TEST(BallContact, FirstContactPlaysStrikeOnce) {
  CueRecorder cues;
  DeckWith({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  BallAt(0, 5);
  CollideBallWithPins();
  EXPECT_EQ(game.pinHitSounded, 1);
  int knocked = game.pinsKnocked;
  // The ball rolls on into the second row: more contacts, no more cues, and
  // a pin touched twice counts once.
  for (float y = 4; y > -10; y -= 0.5f) {
    BallAt(0, y);
    CollideBallWithPins();
  }
  EXPECT_GT(game.pinsKnocked, knocked);
  EXPECT_LE(game.pinsKnocked, 10);
  EXPECT_EQ(cues.Count("data/sounds/strike.wav"), 1);
  EXPECT_EQ(cues.cues().size(), 1u);
}

// ---- Falling and landing ------------------------------------------------

struct Landing {
  float tilt;
  float landedTilt;
};

class PinLanding : public ::testing::TestWithParam<Landing> {};

TEST_P(PinLanding, LiesFlatTowardItsLean) {
  DeckWith({0});
  Pin& pin = game.pins[0];
  pin.knocked = 1;
  pin.z = 2.6f;
  pin.vz = -0.5f;
  pin.tilt = GetParam().tilt;
  pin.leanDirRate = 0.4f;
  UpdatePinFall();
  EXPECT_EQ(pin.z, 2.5f);
  EXPECT_EQ(pin.tilt, GetParam().landedTilt);
  EXPECT_EQ(pin.tiltRate, 0);
  EXPECT_EQ(pin.landed, 1);
  EXPECT_FLOAT_EQ(pin.vz, -0.0005f);
  // Held lying on the deck on the ticks after.
  for (int t = 0; t < 100; ++t) UpdatePinFall();
  EXPECT_EQ(pin.z, 2.5f);
  EXPECT_EQ(pin.tilt, GetParam().landedTilt);
}

INSTANTIATE_TEST_SUITE_P(Tilts, PinLanding,
                         ::testing::Values(Landing{30, 90}, Landing{-30, -90}, Landing{0.5f, 90},
                                           Landing{0, 0}));

TEST(PinFall, TiltStopsAtNinety) {
  DeckWith({0});
  Pin& pin = game.pins[0];
  pin.tilt = 89;
  pin.tiltRate = 5;
  UpdatePinFall();
  EXPECT_EQ(pin.tilt, 90);
  EXPECT_EQ(pin.tiltRate, 0);
  pin.tilt = -89;
  pin.tiltRate = -5;
  UpdatePinFall();
  EXPECT_EQ(pin.tilt, -90);
  EXPECT_EQ(pin.tiltRate, 0);
}

TEST(PinFall, UntouchedPinNeverFalls) {
  DeckWith({0});
  Pin& pin = game.pins[0];
  pin.vz = -0.5f;
  for (int t = 0; t < 50; ++t) UpdatePinFall();
  EXPECT_EQ(pin.z, 7.5f);
  EXPECT_EQ(pin.vz, -0.5f);
}

TEST(PinFall, SunkPinIsLeftToThePit) {
  DeckWith({0});
  Pin& pin = game.pins[0];
  pin.knocked = 1;
  pin.pitDepth = -3;
  pin.tiltRate = 2;
  pin.z = 2.5f;
  UpdatePinFall();
  EXPECT_EQ(pin.tilt, 0);
  EXPECT_EQ(pin.z, 2.5f);
}

TEST(PinFall, FallSpeedIsCappedAtOne) {
  DeckWith({0});
  Pin& pin = game.pins[0];
  pin.knocked = 1;
  pin.z = 1000;
  pin.vz = -0.9999f;
  for (int t = 0; t < 5; ++t) UpdatePinFall();
  EXPECT_EQ(pin.vz, -1);
}

// ---- Sliding, walls and the pit -----------------------------------------

struct Wall {
  float x;
  float vx;
  float wallX;
};

class SideWall : public ::testing::TestWithParam<Wall> {};

TEST_P(SideWall, BouncesBackUndamped) {
  Wall w = GetParam();
  DeckWith({0});
  Pin& pin = game.pins[0];
  pin.x = w.x;
  pin.vx = w.vx;
  MovePins();
  EXPECT_EQ(pin.x, w.wallX);
  EXPECT_FLOAT_EQ(pin.vx, -w.vx * (1 - 0.004f));  // friction only
}

INSTANTIATE_TEST_SUITE_P(Walls, SideWall,
                         ::testing::Values(Wall{26, 1, 26.5f}, Wall{-26, -1, -26.5f},
                                           Wall{26.4f, 0.5f, 26.5f}));

TEST(FarWall, BouncesWithAQuarterAndASidewaysKick) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    DeckWith({0});
    SeedGameRandom(seed);
    Pin& pin = game.pins[0];
    pin.y = -54.9f;
    pin.vy = -1;
    MovePins();
    EXPECT_EQ(pin.y, -55);
    EXPECT_FLOAT_EQ(pin.vy, 0.25f * (1 - 0.004f));
    float kick = std::fabs(pin.vx) * 10;
    EXPECT_GE(kick, 0.999f);
    EXPECT_LE(kick, 9.001f);
    EXPECT_NEAR(kick, std::round(kick), 1e-4);
  }
}

TEST(Pit, SunkPinCannotClimbBack) {
  DeckWith({0});
  Pin& pin = game.pins[0];
  pin.y = -39;
  pin.pitDepth = -2;
  pin.vy = 2;
  for (int t = 0; t < 500; ++t) {
    MovePins();
    ASSERT_LE(pin.y, -38) << "tick " << t;
    ASSERT_LE(pin.pitDepth, 0);
    ASSERT_GE(pin.pitDepth, -50);
  }
}

TEST(Pit, PinOverThePitRightsItselfAndSinks) {
  DeckWith({0});
  Pin& pin = game.pins[0];
  pin.knocked = 1;
  pin.y = -40;
  pin.tilt = 90;
  MovePins();
  EXPECT_EQ(pin.tilt, 60);
  for (int t = 0; t < 5000; ++t) MovePins();
  EXPECT_EQ(pin.pitDepth, -50);
  EXPECT_EQ(pin.vz, -1);
}

TEST(Slide, PinOutOfPlayDoesNotMove) {
  DeckWith({});
  game.pins[0].vx = 1;
  MovePins();
  EXPECT_EQ(game.pins[0].x, 0);
}

TEST(Slide, SlowMotionScalesTheSlide) {
  DeckWith({0});
  game.timeScale = 0.25f;
  game.pins[0].vy = -1;
  MovePins();
  EXPECT_FLOAT_EQ(game.pins[0].y, -0.25f);
  EXPECT_FLOAT_EQ(game.pins[0].vy, -(1 - 0.001f));
}

// ---- Pin against pin ----------------------------------------------------

// Pin 1 (knocked, sliding back) overlaps pin 5, standing 4 behind it.
void TwoOverlappingPins() {
  DeckWith({0, 4});
  game.pins[0].y = -12;
  game.pins[0].knocked = 1;
  game.pins[0].vy = -0.2f;
}

TEST(PinContact, KnockedPinKnocksTheOtherDown) {
  TwoOverlappingPins();
  CollidePins();
  const Pin& struck = game.pins[4];
  // Several of their points touch in one pass; the pin still counts once.
  EXPECT_EQ(struck.knocked, 1);
  EXPECT_EQ(game.pinsKnocked, 1);
  EXPECT_NE(struck.tiltRate, 0);
  EXPECT_NE(struck.leanDirRate, 0);
  // In line: nothing across the lane.
  EXPECT_EQ(game.pins[0].x, 0);
  EXPECT_EQ(struck.x, 0);
}

// Exactly one pair of points in reach, and the pins end just out of reach:
// one exchange of motion.
TEST(PinContact, ExchangeHandsOnMotion) {
  DeckWith({0, 4});
  Pin& hitter = game.pins[0];
  Pin& struck = game.pins[4];
  hitter.knocked = 1;
  hitter.y = -11.1f;  // 4.9 from the struck pin's centre
  hitter.vx = 0.1f;
  hitter.vy = -0.2f;
  struck.tilt = 90;     // lying across the lane: its end points are 6 to
  struck.leanDir = 90;  // either side, out of the hitter's reach
  struck.vx = 0.05f;
  CollidePins();
  EXPECT_FLOAT_EQ(struck.vx, 0.9f * 0.1f);
  EXPECT_FLOAT_EQ(struck.vy, 0.9f * -0.2f);
  EXPECT_FLOAT_EQ(hitter.vx, 0.8f * 0.05f);
  EXPECT_FLOAT_EQ(hitter.vy, 0);
  EXPECT_FLOAT_EQ(struck.vz, 0.09f + 0.18f / 3);
  EXPECT_FLOAT_EQ(hitter.y, -11.1f + 0.75f * 0.1f + 0.1f);
  EXPECT_EQ(game.pinsKnocked, 1);
}

TEST(PinContact, UntouchedPinStrikesNothing) {
  TwoOverlappingPins();
  game.pins[0].knocked = 0;
  CollidePins();
  EXPECT_EQ(game.pins[4].knocked, 0);
  EXPECT_EQ(game.pins[0].y, -12);
  EXPECT_EQ(game.pinsKnocked, 0);
}

TEST(PinContact, PinOutOfPlayIsNotStruck) {
  TwoOverlappingPins();
  game.pins[4].inPlay = 0;
  CollidePins();
  EXPECT_EQ(game.pins[4].knocked, 0);
  EXPECT_EQ(game.pins[4].y, -16);
}

TEST(PinContact, LyingPinReachesAlongItsLength) {
  // Two pins 9 apart: out of reach standing, in reach once one lies toward
  // the other (its end point 6 along its axis).
  DeckWith({0, 4});
  game.pins[0].knocked = 1;
  game.pins[4].y = -9;
  CollidePins();
  EXPECT_EQ(game.pins[4].knocked, 0);
  game.pins[0].tilt = 90;
  game.pins[0].leanDir = 180;  // lying toward -y
  CollidePins();
  EXPECT_EQ(game.pins[4].knocked, 1);
}

// ---- The rack -----------------------------------------------------------

TEST(Rack, EveryPinOnItsSpotAtRest) {
  DeckWith({3});
  for (Pin& pin : game.pins) {
    pin.x = 100;
    pin.vx = pin.vy = pin.vz = 1;
    pin.tilt = pin.tiltRate = pin.leanDir = pin.leanDirRate = 5;
    pin.pitDepth = -4;
    pin.knocked = pin.landed = 1;
  }
  RackPins(29);
  for (int i = 0; i < 10; ++i) {
    const Pin& pin = game.pins[i];
    EXPECT_EQ(pin.x, kPinSpots[i][0]);
    EXPECT_EQ(pin.y, kPinSpots[i][1]);
    EXPECT_EQ(pin.z, 29);
    EXPECT_EQ(pin.vx + pin.vy + pin.vz + pin.tilt + pin.tiltRate + pin.leanDir + pin.leanDirRate,
              0);
    EXPECT_EQ(pin.pitDepth, 0);
    EXPECT_EQ(pin.knocked + pin.landed, 0);
    EXPECT_EQ(pin.yaw % 10, 0);
    EXPECT_GE(pin.yaw, 0);
    EXPECT_LE(pin.yaw, 350);
    EXPECT_EQ(pin.inPlay, i == 3 ? 1 : 0);  // untouched
  }
}

}  // namespace
