// The tick's own steps: slow-motion keys and easing, view keys, the score
// sheet slide and the follow camera.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/shell/state/game_state.h"
#include "game/sim/game_step.h"
#include "platform/virtual_keys.h"
#include "tests/support/fresh_game.h"

namespace {

// Runs single steps of the game tick by hand against the global game state. Each test writes the
// inputs of one step into that state, calls the step directly and checks the fields it changed.
// The state outlives a test, so the fixture resets it before each one. The camera tests build on
// the same reset and add a ball in play with known speed factors.
class GameTickStepsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetToFreshGame(5); }

  void HoldOnly(std::initializer_list<int> keys) {
    // Clearing first makes the list the complete set of held keys; an empty list releases
    // everything left from the previous case.
    for (uint8_t& key : game.keyDown) key = 0;
    for (int key : keys) game.keyDown[key] = 1;
  }
};

TEST_F(GameTickStepsTest, DigitKeysSelectTheFirstHeldInTheOrderOneToZero) {
  struct Case {
    std::initializer_list<int> keys;
    float target;
  };
  // With several digits held, the order is 1 to 9 and then 0, so 0 and 9 together give 0.9, not
  // 1.0.
  const Case cases[] = {
      {{'1'}, 0.001f}, {{'2'}, 0.005f}, {{'3'}, 0.01f}, {{'4'}, 0.05f},   {{'5'}, 0.1f},
      {{'6'}, 0.25f},  {{'7'}, 0.5f},   {{'8'}, 0.7f},  {{'9'}, 0.9f},    {{'0'}, 1.0f},
      {{'1', '5'}, 0.001f}, {{'0', '9'}, 0.9f},
      {{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}, 0.001f},
  };
  for (const Case& c : cases) {
    // 0.42 is none of the ten factors, so a digit that is not read cannot pass by accident.
    game.timeScaleTarget = 0.42f;
    HoldOnly(c.keys);
    ReadSpeedKeys();
    EXPECT_FLOAT_EQ(game.timeScaleTarget, c.target);
    HoldOnly({});
    ReadSpeedKeys();
    EXPECT_FLOAT_EQ(game.timeScaleTarget, c.target) << "released keys keep the target";
  }
}

// A shoulder press steps along the digits' factors once, from wherever the
// target is, and is used up; a held digit still wins.
TEST_F(GameTickStepsTest, ShoulderPressesStepAlongTheDigitsFactors) {
  const float ladder[10] = {0.001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.25f, 0.5f, 0.7f, 0.9f, 1.0f};
  // The step must zero the key code itself, even when a held digit decides the target.
  auto press = [](int code) {
    game.lastKeyCode = static_cast<uint8_t>(code);
    ReadSpeedKeys();
    EXPECT_EQ(game.lastKeyCode, 0);
  };
  game.timeScaleTarget = 1;
  // The target starts at ladder[9], so the first left press lands on ladder[8], 0.9, and the ninth
  // on 0.001.
  for (int i = 8; i >= 0; --i) {
    press(kKeyPadLeftShoulder);
    EXPECT_FLOAT_EQ(game.timeScaleTarget, ladder[i]);
  }
  press(kKeyPadLeftShoulder);
  EXPECT_FLOAT_EQ(game.timeScaleTarget, 0.001f) << "the slowest end holds";
  for (int i = 1; i < 10; ++i) {
    press(kKeyPadRightShoulder);
    EXPECT_FLOAT_EQ(game.timeScaleTarget, ladder[i]);
  }
  press(kKeyPadRightShoulder);
  EXPECT_FLOAT_EQ(game.timeScaleTarget, 1.0f) << "full speed holds";

  ReadSpeedKeys();
  EXPECT_FLOAT_EQ(game.timeScaleTarget, 1.0f) << "a press acts once";
  HoldOnly({'5'});
  // A press applied on top of the digit would give 0.25, the factor above 0.1.
  press(kKeyPadRightShoulder);
  EXPECT_FLOAT_EQ(game.timeScaleTarget, 0.1f) << "the digit wins";
  HoldOnly({});
  ReadSpeedKeys();
  EXPECT_FLOAT_EQ(game.timeScaleTarget, 0.1f) << "and the press is gone";

  game.lastKeyCode = 'A';
  ReadSpeedKeys();
  EXPECT_EQ(game.lastKeyCode, 'A') << "other presses are left for the initials";
}

TEST_F(GameTickStepsTest, TimeScaleEasesByFixedStepsWithoutOvershoot) {
  game.timeScale = 0.001f;
  game.timeScaleTarget = 1;
  int ticks = 0;
  // The exact comparison ends the loop only if easing lands on the target itself; the tick limit
  // stops it otherwise.
  while (game.timeScale != 1 && ticks < 1000) {
    EaseTimeScale();
    ASSERT_LE(game.timeScale, 1);
    ++ticks;
  }
  // The distance of 0.999 fits steps of 0.005: 199 full steps cover 0.995 and the last is cut to
  // 0.004.
  EXPECT_EQ(ticks, 200);
  game.timeScaleTarget = 0.1f;
  for (int i = 0; i < 1000; ++i) EaseTimeScale();
  EXPECT_FLOAT_EQ(game.timeScale, 0.1f);
  game.timeScaleTarget = 0.001f;
  for (int i = 0; i < 1000; ++i) EaseTimeScale();
  EXPECT_FLOAT_EQ(game.timeScale, 0.001f);
}

TEST_F(GameTickStepsTest, ViewKeysQWinsThenOThenP) {
  struct Case {
    std::initializer_list<int> keys;
    int16_t pinView, cameraView;
  };
  // Only O and P compete for cameraView. Q has its own field, so Q with O sets both to 1.
  // Releasing a key clears its view on the next read.
  const Case cases[] = {{{}, 0, 0},         {{'Q'}, 1, 0},      {{'O'}, 0, 1},
                        {{'P'}, 0, 2},      {{'O', 'P'}, 0, 1}, {{'Q', 'O'}, 1, 1},
                        {{'Q', 'P'}, 1, 2}};
  for (const Case& c : cases) {
    HoldOnly(c.keys);
    ReadViewKeys();
    EXPECT_EQ(game.pinViewHeld, c.pinView);
    EXPECT_EQ(game.cameraView, c.cameraView);
  }
}

TEST_F(GameTickStepsTest, ScoreSheetSlidesInWhileFreeAndOutForTheThrowIn800Ticks) {
  game.scoreSheetSlide = 200;
  game.throwStage = 0;
  int ticks = 0;
  while (game.scoreSheetSlide > 0) {
    SlideScoreSheet();
    ++ticks;
  }
  // 200 over 800 ticks is 0.25 a tick, which floats hold exactly, so the count is exact.
  EXPECT_EQ(ticks, 800);
  SlideScoreSheet();
  EXPECT_FLOAT_EQ(game.scoreSheetSlide, 0);
  game.throwStage = 1;
  // The 100 ticks beyond the 800 needed show that the slide stops at 200.
  for (int i = 0; i < 900; ++i) SlideScoreSheet();
  EXPECT_FLOAT_EQ(game.scoreSheetSlide, 200);
}

class FollowCameraTest : public GameTickStepsTest {
 protected:
  void SetUp() override {
    // The base reset has to come first, or it would wipe the values set below.
    GameTickStepsTest::SetUp();
    StageBallInPlay(0, game.ballY, 0);
    game.cameraSpeed = 0.29f;
    game.approachProgress = 0.5f;
    game.timeScale = 0.5f;
  }
};

TEST_F(FollowCameraTest, ClosesInBehindTheBallAndStopsAt40) {
  game.ballY = 300;
  game.cameraY = 1000;
  FollowCamera();
  // Speed, approach progress and time scale multiply: 0.29 * 0.5 * 0.5 moves the camera 0.0725 in
  // one tick.
  EXPECT_FLOAT_EQ(game.cameraY, 1000 - 0.29f * 0.5f * 0.5f);
  // One step of 0.0725 from here crosses 40, after which the camera must stay put.
  game.cameraY = 40.05f;
  FollowCamera();
  const float stopped = game.cameraY;
  EXPECT_LE(stopped, 40);
  for (int i = 0; i < 100; ++i) FollowCamera();
  EXPECT_FLOAT_EQ(game.cameraY, stopped);
}

TEST_F(FollowCameraTest, ReturnsSlowlyFromThePitBackFasterFromTheLift) {
  struct Case {
    int16_t stage;
    float ballY;
    float rate;
  };
  for (const Case c : {Case{0, -53, 0.05f}, Case{1, -53, 0.2f}}) {
    game.ballReturnStage = c.stage;
    game.ballY = c.ballY;
    game.cameraY = 100;
    FollowCamera();
    // Approach progress plays no part on the way back: stage 0 moves 0.00725 a tick and stage 1
    // moves 0.029.
    EXPECT_FLOAT_EQ(game.cameraY, 100 + c.rate * 0.29f * 0.5f) << c.stage;
    // Past the limit of 1029, the camera is pulled back to it exactly.
    game.cameraY = 1029.5f;
    FollowCamera();
    EXPECT_FLOAT_EQ(game.cameraY, 1029);
    EXPECT_EQ(game.approachActive, 1) << "only the return of a lifted ball ends it";
  }
}

TEST_F(FollowCameraTest, CameraBackAfterTheLiftSetsUpTheNextBall) {
  game.ballReturnStage = 2;
  game.ballY = -41;
  game.cameraY = 1000;
  FollowCamera();
  // In stage 2 the camera returns at the full 0.29 * 0.5, five times the rate of stage 1.
  EXPECT_FLOAT_EQ(game.cameraY, 1000 + 0.29f * 0.5f);
  // Reaching 1029 in stage 2 ends the approach, and the camera and ball jump to their starting
  // places, 1054 and 929.
  game.cameraY = 1029;
  FollowCamera();
  EXPECT_EQ(game.approachActive, 0);
  EXPECT_EQ(game.ballReturnStage, 0);
  EXPECT_FLOAT_EQ(game.cameraY, 1054);
  EXPECT_FLOAT_EQ(game.ballY, 929);
}

TEST_F(FollowCameraTest, SidewaysEyeDriftsBackAndSettlesNearTheMiddle) {
  game.ballY = 300;
  game.cameraX = 10;
  game.timeScale = 1;
  for (int i = 0; i < 2000; ++i) FollowCamera();
  // Coming from the positive side, the drift must settle without crossing zero.
  EXPECT_GT(game.cameraX, 0);
  EXPECT_LT(game.cameraX, 0.005f);
  game.cameraX = -3;
  for (int i = 0; i < 1000; ++i) FollowCamera();
  EXPECT_NEAR(game.cameraX, 0, 0.005f);
}

}  // namespace
