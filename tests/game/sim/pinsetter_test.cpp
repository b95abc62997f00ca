// The pinsetter cycle stepped tick by tick through its states, at real speed
// and in slow motion, and the set-up of the next ball.
#include "game/sim/pinsetter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/menus/starting_values.h"
#include "game/shell/state/game_state.h"
#include "game/sim/pins.h"
#include "game/sim/random_draw.h"
#include "tests/support/cue_recorder.h"

namespace {

// The program as it starts: the title menu, the deck over the rack spots.
void NewFrame() {
  game = GameState{};
  SeedGameRandom(11);
  SetStartingValues();
  SetUpNextBall();
}

// What the ball did: these pins were touched and lie on the deck where they
// fell; the ball is in the lift.
void BallKnocked(const std::vector<int>& knocked) {
  for (int i : knocked) {
    Pin& pin = game.pins[i];
    ASSERT_EQ(pin.inPlay, 1);
    pin.knocked = 1;
    pin.landed = 1;
    pin.tilt = 90;
    pin.z = 2.5f;
    pin.y -= 3;
  }
  game.pinsKnocked = static_cast<int16_t>(knocked.size());
  game.pinHitSounded = 1;
  game.ballReturnStage = 1;
}

enum class State { Lower, WaitDown, Lift, Sweep, SetDown, WaitUp, Raise, Done };

State StateOf(float t) {
  if (t == 0) return State::Lower;
  if (t > 0 && t < 100) return State::WaitDown;
  if (t == 100) return State::Lift;
  if (t > 100 && t < 1400) return State::Sweep;
  if (t == 1400) return State::SetDown;
  if (t > 1400 && t < 1500) return State::WaitUp;
  if (t == 1500) return State::Raise;
  if (t == 1501) return State::Done;
  ADD_FAILURE() << "deckTimer between states: " << t;
  return State::Done;
}

struct Cycle {
  std::vector<State> states;  // in the order entered
  long ticks = 0;
  float lowestDeckBeforeRack = 1e9f;
  float highestPin[10] = {};
  bool knockedBeforeRack[10] = {};  // knocked at some tick before 1400
  Pin pinsAtRack[10];               // on the tick the clock reached 1400
  int sweeperStages = 0;            // distinct stages seen, as a bit set
};

// Steps RunPinsetter until the cycle is done, recording what it went through.
Cycle RunCycle(float ts) {
  Cycle c;
  game.timeScale = ts;
  const long limit = static_cast<long>(4000 / ts) + 100;
  while (game.deckTimer != 1501 && c.ticks < limit) {
    State s = StateOf(game.deckTimer);
    if (c.states.empty() || c.states.back() != s) c.states.push_back(s);
    RunPinsetter();
    ++c.ticks;
    c.sweeperStages |= 1 << game.sweeperStage;
    for (int i = 0; i < 10; ++i) {
      if (game.deckTimer < 1400)
        c.lowestDeckBeforeRack = std::min(c.lowestDeckBeforeRack, game.deckSpots[i][2]);
      c.highestPin[i] = std::max(c.highestPin[i], game.pins[i].z);
      if (game.deckTimer < 1400 && game.pins[i].knocked) c.knockedBeforeRack[i] = true;
    }
    if (s == State::Sweep && game.deckTimer == 1400) {
      for (int i = 0; i < 10; ++i) c.pinsAtRack[i] = game.pins[i];
    }
  }
  EXPECT_EQ(game.deckTimer, 1501) << "cycle did not finish in " << limit << " ticks";
  return c;
}

const std::vector<State> kFullCycle = {State::Lower,   State::WaitDown, State::Lift, State::Sweep,
                                       State::SetDown, State::WaitUp,   State::Raise};
// After a frame's second ball the deck stays up and lifts nothing.
const std::vector<State> kSecondBallCycle = {State::Lower, State::Sweep, State::SetDown,
                                             State::WaitUp, State::Raise};

void ExpectMachineAtRest() {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(game.deckSpots[i][2], 29) << "spot " << i;
  EXPECT_EQ(game.sweeperStage, 2);
  EXPECT_EQ(game.sweeperY, -5);
  EXPECT_EQ(game.sweeperHeight, 29);
}

void ExpectOnSpot(int i, float z) {
  const Pin& pin = game.pins[i];
  EXPECT_EQ(pin.x, kPinSpots[i][0]) << "pin " << i;
  EXPECT_EQ(pin.y, kPinSpots[i][1]) << "pin " << i;
  // The deck's last step down is clamped without the pin: it may stop up to
  // one step (0.05 x timeScale) short.
  EXPECT_NEAR(pin.z, z, 0.06) << "pin " << i;
  EXPECT_EQ(pin.inPlay, 1) << "pin " << i;
  EXPECT_EQ(pin.knocked, 0) << "pin " << i;
}

class PinsetterCycle : public ::testing::TestWithParam<float> {
 protected:
  float ts() const { return GetParam(); }
  // About 3200 ticks at real speed; slow motion stretches it in proportion.
  void ExpectDuration(const Cycle& c, double realTicks) {
    EXPECT_NEAR(c.ticks * ts(), realTicks, realTicks * 0.01 + 2);
  }
};

TEST_P(PinsetterCycle, FirstBallLeavingThreeLiftsThemAndSweepsTheRest) {
  CueRecorder cues;
  NewFrame();
  BallKnocked({0, 1, 2, 3, 4, 5, 6});
  Cycle c = RunCycle(ts());
  EXPECT_EQ(c.states, kFullCycle);
  ExpectDuration(c, 3220);
  for (int i = 7; i < 10; ++i) {
    EXPECT_GT(c.highestPin[i], 28.5f) << "standing pin " << i << " rides up with the deck";
    ExpectOnSpot(i, 7.5f);
  }
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(c.highestPin[i], 2.5f) << "knocked pin " << i << " is not lifted";
    EXPECT_EQ(game.pins[i].inPlay, 0) << "knocked pin " << i << " leaves play";
    EXPECT_LE(game.pins[i].y, -38) << "knocked pin " << i << " swept into the pit";
  }
  EXPECT_EQ(c.sweeperStages, 0b111);
  EXPECT_EQ(game.ballMarks[0], 7);
  EXPECT_EQ(game.ballInFrame, 1);
  EXPECT_EQ(game.frameIndex, 0);
  EXPECT_EQ(game.pinsKnocked, 7);
  ExpectMachineAtRest();
  EXPECT_EQ(cues.cues(), (std::vector<std::string>{"data/sounds/pinsweeperback.wav",
                                                  "data/sounds/pinsweeperout.wav"}));

  // The next ball faces the three, upright on their spots.
  SetUpNextBall();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(game.pins[i].inPlay, i >= 7 ? 1 : 0) << "pin " << i;
  for (int i = 7; i < 10; ++i) ExpectOnSpot(i, 7.5f);
  EXPECT_EQ(game.pinsKnocked, 0);
}

TEST_P(PinsetterCycle, SecondBallLeavingTwoSweepsAllAndRacksFresh) {
  NewFrame();
  BallKnocked({0, 1, 2, 3, 4, 5, 6});
  RunCycle(1);
  SetUpNextBall();
  BallKnocked({7});
  Cycle c = RunCycle(ts());
  EXPECT_EQ(c.states, kSecondBallCycle);
  EXPECT_EQ(c.lowestDeckBeforeRack, 29) << "the deck stays up";
  EXPECT_TRUE(c.knockedBeforeRack[8] && c.knockedBeforeRack[9]) << "the bar knocks the two over";
  EXPECT_EQ(game.pinsKnocked, 1) << "what the bar knocks over does not count";
  EXPECT_EQ(game.ballMarks[1], 1);
  EXPECT_EQ(game.frameIndex, 1);
  EXPECT_EQ(game.ballInFrame, 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(c.pinsAtRack[i].z, 29) << "fresh rack waits in the deck";
    EXPECT_EQ(c.pinsAtRack[i].inPlay, 1);
    ExpectOnSpot(i, 7.5f);
  }
  ExpectMachineAtRest();
  SetUpNextBall();
  for (int i = 0; i < 10; ++i) ExpectOnSpot(i, 7.5f);
}

TEST_P(PinsetterCycle, StrikeRacksFreshAt1400) {
  NewFrame();
  BallKnocked({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  Cycle c = RunCycle(ts());
  EXPECT_EQ(c.states, kFullCycle);
  EXPECT_EQ(game.ballMarks[0], 11);
  EXPECT_EQ(game.frameIndex, 1);
  EXPECT_EQ(game.ballInFrame, 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(c.pinsAtRack[i].z, 29);
    EXPECT_EQ(c.pinsAtRack[i].knocked, 0);
    EXPECT_EQ(c.pinsAtRack[i].inPlay, 1);
    ExpectOnSpot(i, 7.5f);  // set down, and nothing leaves play at 1501
  }
  ExpectMachineAtRest();
}

// The tenth frame's racks. After a first-ball strike the second ball faces a
// fresh rack; what it leaves standing is lifted and set down again for the
// third ball like any first ball's leavings, and clearing them is a spare.
// Only a second-ball strike or a spare brings the third ball a fresh rack.
struct TenthFrame {
  const char* name;
  std::vector<int> first, second;  // the pins each ball knocked
  bool secondAtLeavings;           // the deck stays up and the bar clears it
  bool thirdAtFreshRack;
  int16_t mark19, mark20;          // the third ball knocks all it faces
  int16_t total;
};

const std::vector<int> kAllTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const TenthFrame kTenthFrames[] = {
    {"strike, 3 of the fresh rack", kAllTen, {0, 1, 2}, false, false, 3, 10, 20},
    {"strike, a miss", kAllTen, {}, false, false, 12, 10, 20},
    {"strike, strike", kAllTen, kAllTen, false, true, 11, 11, 30},
    {"7, spare", {0, 1, 2, 3, 4, 5, 6}, {7, 8, 9}, true, true, 10, 11, 20},
};

TEST_P(PinsetterCycle, TenthFrameThirdBallFacesWhatTheRulesLeave) {
  for (const TenthFrame& f : kTenthFrames) {
    SCOPED_TRACE(f.name);
    NewFrame();
    game.frameIndex = 9;
    BallKnocked(f.first);
    RunCycle(1);
    SetUpNextBall();

    BallKnocked(f.second);
    Cycle c = RunCycle(ts());
    EXPECT_EQ(c.states, f.secondAtLeavings ? kSecondBallCycle : kFullCycle);
    EXPECT_EQ(game.ballMarks[19], f.mark19);
    EXPECT_EQ(game.gameOver, 0);
    ExpectMachineAtRest();

    // What the third ball faces: the second ball's leavings, lifted and set
    // back on their spots and never knocked by the bar, or a fresh rack.
    SetUpNextBall();
    std::vector<int> third;
    for (int i = 0; i < 10; ++i) {
      bool knockedBySecond = std::find(f.second.begin(), f.second.end(), i) != f.second.end();
      bool standing = f.thirdAtFreshRack || !knockedBySecond;
      if (!f.secondAtLeavings && !knockedBySecond) {
        EXPECT_FALSE(c.knockedBeforeRack[i]) << "the bar leaves pin " << i << " alone";
        EXPECT_GT(c.highestPin[i], 28.5f) << "pin " << i << " rides up with the deck";
      }
      EXPECT_EQ(game.pins[i].inPlay, standing ? 1 : 0) << "pin " << i;
      if (!standing) continue;
      ExpectOnSpot(i, 7.5f);
      third.push_back(i);
    }

    BallKnocked(third);
    c = RunCycle(ts());
    EXPECT_EQ(c.states, f.thirdAtFreshRack ? kFullCycle : kSecondBallCycle);
    EXPECT_EQ(game.ballMarks[20], f.mark20);
    EXPECT_EQ(game.frameTotals[9], f.total);
    EXPECT_EQ(game.gameOver, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PinsetterCycle, ::testing::Values(1.0f, 0.7f, 0.25f, 0.013f),
                         [](const auto& info) {
                           std::string name = std::to_string(info.param);
                           for (char& ch : name) ch = ch == '.' ? '_' : ch;
                           return "ts" + name;
                         });

// The speed keys may change the time scale at any tick of the cycle; every
// state is still reached, in order.
TEST(PinsetterSlowMotion, ChangingTimeScaleEveryTickReachesEveryState) {
  const float scales[] = {0.001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.25f, 0.5f, 0.7f, 0.9f, 1.0f};
  NewFrame();
  BallKnocked({0, 1, 2, 3, 4});
  uint32_t r = 5;
  std::vector<State> states;
  long ticks = 0;
  while (game.deckTimer != 1501 && ticks < 2000000) {
    State s = StateOf(game.deckTimer);
    if (states.empty() || states.back() != s) states.push_back(s);
    r = r * 1664525u + 1013904223u;
    game.timeScale = scales[(r >> 24) % 10];
    RunPinsetter();
    ++ticks;
  }
  EXPECT_EQ(states, kFullCycle);
  EXPECT_EQ(game.deckTimer, 1501);
  for (int i = 5; i < 10; ++i) EXPECT_EQ(game.pins[i].inPlay, 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game.pins[i].inPlay, 0);
}

TEST(PinsetterIdle, DoesNothingWhileTheBallIsOnTheLane) {
  NewFrame();
  BallKnocked({0});
  game.ballReturnStage = 0;
  for (int t = 0; t < 1000; ++t) RunPinsetter();
  EXPECT_EQ(game.deckTimer, 0);
  EXPECT_EQ(game.deckSpots[0][2], 29);
  EXPECT_EQ(game.ballMarks[0], -1);
}

TEST(PinsetterIdle, StaysDoneUntilTheNextBall) {
  NewFrame();
  BallKnocked({0});
  RunCycle(1);
  int16_t marks0 = game.ballMarks[0];
  for (int t = 0; t < 5000; ++t) RunPinsetter();
  EXPECT_EQ(game.deckTimer, 1501);
  EXPECT_EQ(game.ballMarks[0], marks0);
  EXPECT_EQ(game.ballMarks[1], -1);
}

// ---- SetUpNextBall ------------------------------------------------------

// Every value the set-up resets, scrambled first.
void Scramble() {
  game.swingTargets[2] = 7;
  game.armSwingAngle = 120;
  game.followThroughDone = 1;
  game.powerDir = game.aimDir = game.wristDir = 1;
  game.wristStep = game.powerStep = game.aimStep = game.aimRise = 9;
  game.upperArmAngle = game.elbowAngle = game.handBendAngle = 33;
  game.wristAngle = -45;
  game.power = 0.8f;
  game.bowlerX = 12;
  game.bowlerY = 770;
  game.armHeight = 3;
  game.ballHoldState = 2;
  game.throwStage = 4;
  game.approachActive = 1;
  game.ballReturnStage = 3;
  game.scoreSheetSlide = 0;
  game.timeScale = game.timeScaleTarget = 0.001f;
  game.cameraView = 2;
  game.cameraHeight = 1;
  game.cameraY = 40;
  game.cameraX = 3;
  game.oilCell = game.prevOilCell = 500;
  game.ballOnOil = 1;
  game.ballX = 30;
  game.ballY = -53;
  game.ballHeight = 34;
  game.ballRollAngle = game.gutterRollAngle = 77;
  game.ballInGutter = game.ballInPit = 1;
  game.returnBallX = game.returnBallY = game.returnBallHeight = game.returnBallRoll = 5;
  game.returnBallSpeed = 0;
  game.deckTimer = 1501;
  for (auto& spot : game.deckSpots) spot[2] = 7.5f;
  game.sweeperHeight = 0;
  game.sweeperY = -50;
  game.sweeperStage = 2;
  game.pinHitSounded = 1;
  game.pinsKnocked = 6;
  for (Pin& pin : game.pins) {
    pin.x = pin.y = -60;
    pin.knocked = 1;
    pin.tilt = 90;
    pin.pitDepth = -50;
  }
}

struct SetUpCase {
  int16_t screen;
  int ballReturnCues;
};

class NextBallSetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(NextBallSetUp, ResetsEveryPerBallValue) {
  CueRecorder cues;
  NewFrame();
  game.screenMode = GetParam().screen;
  Scramble();
  SetUpNextBall();

  const int16_t targets[5] = {90, 90, -100, -100, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game.swingTargets[i], targets[i]);
  EXPECT_EQ(game.armSwingAngle, 0);
  EXPECT_EQ(game.followThroughDone, 0);
  EXPECT_EQ(game.powerDir + game.aimDir + game.wristDir, 0);
  EXPECT_EQ(game.wristStep, 0.1f);
  EXPECT_EQ(game.powerStep, 0.001f);
  EXPECT_EQ(game.aimStep, 0.125f);
  EXPECT_EQ(game.aimRise, 0.15f);
  EXPECT_EQ(game.upperArmAngle + game.elbowAngle + game.handBendAngle, 0);
  EXPECT_EQ(game.wristAngle, 90);
  EXPECT_EQ(game.power, 0);
  EXPECT_EQ(game.bowlerX, 0);
  EXPECT_EQ(game.bowlerY, 929);
  EXPECT_EQ(game.armHeight, 18);

  EXPECT_EQ(game.ballHoldState + game.throwStage + game.approachActive + game.ballReturnStage, 0);
  EXPECT_EQ(game.scoreSheetSlide, 200);
  EXPECT_EQ(game.timeScale, 1);
  EXPECT_EQ(game.timeScaleTarget, 1);
  EXPECT_EQ(game.cameraView, 0);
  EXPECT_EQ(game.cameraHeight, 50);
  EXPECT_EQ(game.cameraY, 1054);
  EXPECT_EQ(game.cameraX, 0);

  EXPECT_EQ(game.oilCell + game.prevOilCell + game.ballOnOil, 0);

  EXPECT_EQ(game.ballX, 0);
  EXPECT_EQ(game.ballY, 929);
  EXPECT_EQ(game.ballHeight, 18);
  EXPECT_EQ(game.ballRollAngle + game.gutterRollAngle, 0);
  EXPECT_EQ(game.ballInGutter + game.ballInPit, 0);
  EXPECT_EQ(game.returnBallX, 34.5f);
  EXPECT_EQ(game.returnBallY, 780);
  EXPECT_EQ(game.returnBallHeight, 11.5f);
  EXPECT_EQ(game.returnBallRoll, 0);
  EXPECT_EQ(game.returnBallSpeed, -0.75f);

  EXPECT_EQ(game.deckTimer, 0);
  for (auto& spot : game.deckSpots) EXPECT_EQ(spot[2], 29);
  EXPECT_EQ(game.sweeperHeight, 29);
  EXPECT_EQ(game.sweeperY, -5);
  EXPECT_EQ(game.sweeperStage, 0);

  EXPECT_EQ(game.pinHitSounded, 0);
  EXPECT_EQ(game.pinsKnocked, 0);
  for (int i = 0; i < 10; ++i) {
    ExpectOnSpot(i, 7.5f);  // a new frame: all ten in play
    EXPECT_EQ(game.pins[i].pitDepth, 0);
    EXPECT_EQ(game.pins[i].tilt, 0);
  }
  EXPECT_EQ(cues.Count("data/sounds/ballreturn.wav"), GetParam().ballReturnCues);
  EXPECT_EQ(cues.cues().size(), static_cast<size_t>(GetParam().ballReturnCues));
}

INSTANTIATE_TEST_SUITE_P(Screens, NextBallSetUp,
                         ::testing::Values(SetUpCase{InGame, 1}, SetUpCase{TitleMenu, 0},
                                           SetUpCase{BallSelect, 0}, SetUpCase{HighScores, 0}));

TEST(NextBallSetUpPins, SecondBallKeepsTheCyclesChoiceOfPins) {
  NewFrame();
  game.ballInFrame = 1;
  for (int i = 0; i < 10; ++i) game.pins[i].inPlay = i % 3 == 0;
  SetUpNextBall();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(game.pins[i].inPlay, i % 3 == 0 ? 1 : 0);
    EXPECT_EQ(game.pins[i].x, kPinSpots[i][0]);
    EXPECT_EQ(game.pins[i].z, 7.5f);
  }
}

// The rack's ten yaw draws are the set-up's only draws.
TEST(NextBallSetUpPins, DrawsTenYawsAndNothingElse) {
  NewFrame();
  SeedGameRandom(77);
  SetUpNextBall();
  int after = GameRand();
  SeedGameRandom(77);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(game.pins[i].yaw, 10 * RandomDraw(36));
  EXPECT_EQ(after, GameRand());
}

}  // namespace
