// The pins and the pinsetter under inputs far beyond play: the slowest and
// fastest time scales, absurd ball speeds, pins scattered far off the deck.
// After every tick every value stays finite and the bookkeeping valid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/shell/state/game_state.h"
#include "game/sim/pins.h"
#include "game/sim/pinsetter.h"
#include "game/sim/random_draw.h"

namespace {

struct Extreme {
  const char* name;
  float timeScale;
  float ballSpeed;
  float ballX;
  float ballY;           // where the ball starts; 5 starts it on the head pin
  float cycleTimeScale;  // from the lift on
  int balls;
  bool scatterPins;  // start the pins far off the deck, some already sinking
};

bool Finite(float v) { return std::isfinite(v); }

bool In(float v, float lo, float hi) { return v >= lo && v <= hi; }

// The first broken invariant, or "" when all hold. Cheap when all hold: it
// runs every few ticks over millions of ticks.
std::string PinFault(const Pin& p) {
  if (!(Finite(p.x) && Finite(p.y) && Finite(p.z))) return "position not finite";
  if (!(Finite(p.vx) && Finite(p.vy) && Finite(p.vz))) return "speed not finite";
  if (!(Finite(p.tilt) && Finite(p.tiltRate) && Finite(p.leanDir) && Finite(p.leanDirRate))) {
    return "lean not finite";
  }
  if (!Finite(p.pitDepth) || p.pitDepth < -50) return "pit depth " + std::to_string(p.pitDepth);
  if (!In(p.tilt, -90, 90)) return "tilt " + std::to_string(p.tilt);
  if (p.vz < -1) return "falls faster than 1";
  if (p.inPlay == 1 && !In(p.x, -26.5f, 26.5f))
    return "beyond a side wall: x " + std::to_string(p.x);
  if (p.inPlay == 1 && p.y < -55) return "beyond the far wall: y " + std::to_string(p.y);
  if ((p.inPlay != 0 && p.inPlay != 1) || (p.knocked != 0 && p.knocked != 1)) return "flags";
  if (!In(p.yaw, 0, 350) || p.yaw % 10 != 0) return "yaw " + std::to_string(p.yaw);
  return "";
}

std::string Fault() {
  for (int i = 0; i < 10; ++i) {
    std::string fault = PinFault(game.pins[i]);
    if (!fault.empty()) return "pin " + std::to_string(i) + ": " + fault;
  }
  if (!(Finite(game.ballX) && Finite(game.ballY) && Finite(game.ballSpeed)))
    return "ball not finite";
  if (!In(game.pinsKnocked, 0, 10)) return "pinsKnocked " + std::to_string(game.pinsKnocked);
  if (!Finite(game.deckTimer) || !In(game.deckTimer, 0, 1501)) return "deckTimer";
  for (const auto& spot : game.deckSpots) {
    if (!In(spot[2], 7.5f, 29)) return "deck height " + std::to_string(spot[2]);
  }
  if (!In(game.sweeperY, -50, 0) || !In(game.sweeperHeight, 0, 29)) return "sweeper";
  if (!In(game.frameIndex, 0, 9) || !In(game.ballInFrame, 0, 2)) return "frame counters";
  for (int16_t m : game.ballMarks) {
    if (!In(m, -1, 12)) return "mark " + std::to_string(m);
  }
  for (int16_t t : game.frameTotals) {
    if (!In(t, -1, 300)) return "total " + std::to_string(t);
  }
  return "";
}

void Scatter() {
  const float far[10][2] = {{1e7f, 3},     {-1e7f, -3}, {0, 1e7f}, {0, -1e7f},    {26.4f, -54.9f},
                            {-26.4f, -39}, {40, -38},   {-3, 900}, {1e5f, -1e5f}, {0, -45}};
  for (int i = 0; i < 10; ++i) {
    Pin& p = game.pins[i];
    p.x = far[i][0];
    p.y = far[i][1];
    p.vx = (i % 2 ? -1 : 1) * 5.0f;
    p.vy = (i % 3 ? -1 : 1) * 5.0f;
    p.knocked = i % 2;
    p.pitDepth = i >= 5 ? -10.0f * static_cast<float>(i - 4) : 0;
    p.vz = 0.5f;
    p.tilt = 45;
    p.tiltRate = 3;
    p.leanDirRate = 1;
  }
}

// The pin steps of the in-game tick around a ball rolling down the lane, then
// the pinsetter cycle and the next ball, for one or two balls of a frame.
void BowlFrame(const Extreme& e) {
  for (int ball = 0; ball < e.balls; ++ball) {
    std::string where = std::string(e.name) + " ball " + std::to_string(ball);
    game.timeScale = e.timeScale;
    game.ballX = e.ballX;
    game.ballY = e.ballY;
    game.ballSpeed = e.ballSpeed;
    if (e.scatterPins) Scatter();
    // A ball that starts among the pins hits them before it moves.
    CollideBallWithPins();
    CollidePins();
    const long limit =
        static_cast<long>((e.ballY + 53) / e.ballSpeed / e.timeScale + 4000 / e.cycleTimeScale);
    long tick = 0;
    for (; tick < limit && game.deckTimer != 1501; ++tick) {
      UpdatePinFall();
      if (game.ballReturnStage == 0) {
        game.ballY -= game.ballSpeed * game.timeScale;
        if (game.ballY <= -53) {  // straight into the lift
          game.ballReturnStage = 1;
          game.timeScale = e.cycleTimeScale;
        }
      }
      RunPinsetter();
      bool amongPins = game.ballY > -45 && game.ballY < 45 && game.ballReturnStage == 0;
      if (amongPins) {
        CollideBallWithPins();
        CollidePins();
      }
      MovePins();
      if (tick % 53 == 0) {
        std::string fault = Fault();
        ASSERT_EQ(fault, "") << where << " tick " << tick;
      }
    }
    ASSERT_EQ(game.deckTimer, 1501) << where << ": the cycle finishes";
    ASSERT_EQ(Fault(), "") << where << " at the end of the cycle";
    SetUpNextBall();
    ASSERT_EQ(Fault(), "") << where << " next ball set up";
  }
  EXPECT_NE(game.ballMarks[0], -1) << e.name;
  // Two balls, or a strike and a ball: the sheet moved on.
  if (e.balls == 2) {
    EXPECT_GE(game.frameIndex, 1) << e.name;
  }
}

class PinExtremes : public ::testing::TestWithParam<Extreme> {};

TEST_P(PinExtremes, StayFiniteWithValidBookkeeping) {
  game = GameState{};
  SeedGameRandom(42);
  for (int i = 0; i < 10; ++i) {
    game.deckSpots[i][0] = kPinSpots[i][0];
    game.deckSpots[i][1] = kPinSpots[i][1];
    game.pins[i].inPlay = 1;
  }
  SetUpNextBall();
  BowlFrame(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PinExtremes,
    ::testing::Values(Extreme{"slowest", 0.001f, 0.4f, 0, -22, 0.01f, 1, false},
                      Extreme{"real_time", 1, 0.4f, 1, 60, 1, 2, false},
                      Extreme{"crawling_ball", 1, 0.01f, 3, 10, 1, 2, false},
                      Extreme{"fast_ball", 1, 50, 2, 5, 1, 2, false},
                      Extreme{"absurd_ball", 1, 1e6f, -1, 5, 1, 2, false},
                      Extreme{"absurd_ball_slow_motion", 0.001f, 1e6f, 2, 5, 1, 2, false},
                      Extreme{"huge_ball_speed", 1, 1e30f, 2, 5, 1, 2, false},
                      Extreme{"scattered_pins", 1, 0.3f, 0, 60, 1, 2, true},
                      Extreme{"scattered_pins_slow_motion", 0.001f, 0.3f, 0, -30, 1, 1, true},
                      Extreme{"scattered_pins_fast_ball", 1, 1e4f, 0, 5, 1, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
