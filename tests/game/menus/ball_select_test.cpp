// The carousel: steps, turning speed, the mouse repeat and the new-game reset.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/menu_tick.h"

namespace {

class BallSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMenuState();
    game.screenMode = BallSelect;
  }
  static void SetBalls(int16_t count) {
    game.ballCount = count;
    game.ballAngleStep = 360.0f / count;
  }
  static void Press(int key) {
    // One tick down and one up, so that the next Press counts as a new key stroke. The carousel
    // may already turn during the second tick.
    game.keyDown[key] = 1;
    RunMenuTick();
    game.keyDown[key] = 0;
    RunMenuTick();
  }
};

TEST_F(BallSelectTest, OneBallTurnsAFullCircleAtSevenThousandthsPerTick) {
  SetBalls(1);
  Press(kKeyLeft);
  EXPECT_EQ(game.ballIndex, 0);
  EXPECT_FLOAT_EQ(game.carouselTarget, -360);
  const float before = game.carouselAngle;
  TurnCarousel();
  // One step is 360 degrees here, and 7 thousandths of it are 2.52. The 200 turns that follow
  // could cover 504 degrees, so the angle has to stop at the target.
  EXPECT_NEAR(before - game.carouselAngle, 7 * 0.36f, 1e-3f);
  for (int i = 0; i < 200; ++i) TurnCarousel();
  EXPECT_NEAR(game.carouselAngle, -360, 0.36f);
  Press(kKeyRight);
  EXPECT_EQ(game.ballIndex, 0);
  EXPECT_FLOAT_EQ(game.carouselTarget, 0);
}

TEST_F(BallSelectTest, TenBallsNextFromTheFirstSelectsTheLast) {
  SetBalls(10);
  game.ballMenuChoice = 2;
  game.keyDown[kKeyEnter] = 1;
  RunMenuTick();
  // Next works like the right arrow: the index goes down, wrapping from 0 to 9, while the target
  // goes up by one step of 360 / 10 = 36 degrees.
  EXPECT_EQ(game.ballIndex, 9);
  EXPECT_FLOAT_EQ(game.carouselTarget, 36);
}

TEST_F(BallSelectTest, TenBallsOneLeftBringsBallOneToTheFrontInAFifthOfASecond) {
  SetBalls(10);
  game.keyDown[kKeyLeft] = 1;
  RunMenuTick();  // this tick's carousel step ran before the key
  EXPECT_EQ(game.ballIndex, 1);
  // Reaching 36 degrees in 200 ticks means 0.18 a tick, so after 190 the angle is near -34.2.
  for (int i = 0; i < 190; ++i) RunMenuTick();
  EXPECT_GT(game.carouselAngle, -35.0f);  // still on its way
  for (int i = 0; i < 10; ++i) RunMenuTick();
  EXPECT_NEAR(game.carouselAngle, -36.0f, 0.04f);  // there after 200 turning ticks
}

TEST_F(BallSelectTest, ThirtySixBallsChangeTheIndexButTheCarouselStaysStill) {
  SetBalls(36);
  Press(kKeyLeft);
  Press(kKeyLeft);
  Press(kKeyRight);
  EXPECT_EQ(game.ballIndex, 1);
  for (int i = 0; i < 1000; ++i) RunMenuTick();
  EXPECT_EQ(game.carouselAngle, 0);
  // Two steps left and one right: -10 - 10 + 10. The target follows the index even though the
  // angle does not follow the target.
  EXPECT_FLOAT_EQ(game.carouselTarget, -10);
}

TEST_F(BallSelectTest, HeldArrowRepeatsWithFastMouseMotionEvery150Ticks) {
  SetBalls(10);
  game.keyDown[kKeyLeft] = 1;
  int steps = 0;
  int16_t lastIndex = game.ballIndex;
  for (int tick = 0; tick < 450; ++tick) {
    game.pendingMouseX = -10;  // 10 pixels left
    RunMenuTick();
    if (game.ballIndex != lastIndex) ++steps;
    lastIndex = game.ballIndex;
  }
  EXPECT_EQ(steps, 3);  // the press, then ticks 150 and 300
  // A slower mouse (3 pixels a tick) does not repeat.
  for (int tick = 0; tick < 300; ++tick) {
    // The key is still held from the loop above, so only the speed differs.
    game.pendingMouseX = -3;
    RunMenuTick();
  }
  EXPECT_EQ(game.ballIndex, lastIndex);
  // Nor does motion without a held arrow.
  game.keyDown[kKeyLeft] = 0;
  for (int tick = 0; tick < 300; ++tick) {
    game.pendingMouseX = -10;
    RunMenuTick();
  }
  EXPECT_EQ(game.ballIndex, lastIndex);
}

TEST_F(BallSelectTest, RightRepeatsWithMotionToTheRight) {
  SetBalls(10);
  game.keyDown[kKeyRight] = 1;
  RunMenuTick();
  EXPECT_EQ(game.ballIndex, 9);
  // The press took the index from 0 to 9; 150 ticks of motion give one repeat, to 8.
  for (int tick = 0; tick < 150; ++tick) {
    game.pendingMouseX = 10;
    RunMenuTick();
  }
  EXPECT_EQ(game.ballIndex, 8);
}

TEST_F(BallSelectTest, GoResetsTheScoreSheetAndKeepsTheBall) {
  SetBalls(10);
  Press(kKeyLeft);
  Press(kKeyLeft);
  game.gameOver = 1;
  game.frameIndex = 9;
  game.ballInFrame = 2;
  // Filled with values other than -1, so that the checks below can only pass if the reset writes
  // every entry.
  for (int16_t& mark : game.ballMarks) mark = 5;
  for (int16_t& total : game.frameTotals) total = 100;
  const float target = game.carouselTarget;
  game.ballMenuChoice = 1;
  game.keyDown[kKeyEnter] = 1;
  RunMenuTick();
  EXPECT_EQ(game.screenMode, InGame);
  EXPECT_EQ(game.gameOver, 0);
  EXPECT_EQ(game.frameIndex, 0);
  EXPECT_EQ(game.ballInFrame, 0);
  for (int16_t mark : game.ballMarks) EXPECT_EQ(mark, -1);
  for (int16_t total : game.frameTotals) EXPECT_EQ(total, -1);
  EXPECT_EQ(game.ballIndex, 2);
  EXPECT_EQ(game.carouselTarget, target);
  EXPECT_EQ(game.ballMenuChoice, 1);
}

TEST_F(BallSelectTest, NoBallsStepNothingAndKeepTheAnglesFinite) {
  game.ballCount = 0;
  // Dividing by zero gives infinity here. A left and then a right step would subtract and add it
  // and leave NaN, so nothing may step while the count is 0.
  game.ballAngleStep = 360.0f / static_cast<float>(game.ballCount);
  Press(kKeyLeft);
  Press(kKeyRight);
  for (int i = 0; i < 100; ++i) RunMenuTick();
  EXPECT_EQ(game.ballIndex, 0);
  EXPECT_TRUE(std::isfinite(game.carouselAngle));
  EXPECT_TRUE(std::isfinite(game.carouselTarget));
}

}  // namespace
