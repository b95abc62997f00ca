/*
 * Plays the game from simulated key presses, one tick or timer period at a time, and checks the
 * global `game` state after each step. Key helpers write into game.keyDown and step the game
 * through Tick, and the bowling methods chain those helpers into a whole ball, game or menu walk.
 * The first failure is kept with its tick number and blocks further stepping, so a false result
 * passes straight up to the caller. A separate hash condenses much of the state into one number,
 * so two runs can be compared.
 */
#include "tests/game/sim/game_driver.h"

#include "game/sim/bowler_turns.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "game/shell/state/game_state.h"
#include "game/menus/fast_forward.h"
#include "game/menus/game_tick.h"

namespace {

// Indexes into game.keyDown, which is how a simulated press reaches the game.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;

bool Finite(float v) { return std::isfinite(v); }

// A pin that hops while over the pit rises above the deck level: pitDepth is
// clamped only from below. If it slides back over the deck during the hop it
// keeps that positive pitDepth (neither the fall nor the pit edge acts on it)
// until the sweeper pushes it back; the bound is the highest hop,
// vz^2 / (2 x 0.0005) for the largest vz a pin contact gives.
constexpr float kHopOverPit = 50;

// Collects fault descriptions; builds text only when something is wrong, so
// the check stays cheap enough to run after every tick.
struct Faults {
  // Empty means no fault was found; further faults are joined with "; ".
  std::string text;
  void Add(const std::string& what) { text += (text.empty() ? "" : "; ") + what; }
  // Puts the offending value after the description, so a mark of 13 reads "mark 13".
  template <typename T>
  void Add(const char* what, T value) {
    std::ostringstream out;
    out << what << ' ' << value;
    Add(out.str());
  }
};

// Quick test without any string building, run for ten pins after every step. Its bounds must match
// those in CheckPin: a limit tightened only there is never reached, and one tightened only here
// fails without a report.
bool PinLooksSound(const Pin& pin) {
  for (float v : {pin.x, pin.y, pin.z, pin.vx, pin.vy, pin.tilt, pin.tiltRate, pin.leanDir,
                  pin.leanDirRate, pin.pitDepth, pin.vz}) {
    if (!Finite(v)) return false;
  }
  // A pin out of play may lie anywhere, but its numbers must be finite and its knocked flag 0 or
  // 1.
  if (pin.inPlay == 0) return pin.knocked == 0 || pin.knocked == 1;
  // Besides the plain ranges, two rules tie fields together: a pin is below deck level only at y
  // -38 or beyond, and an untouched pin has a pitDepth of exactly 0.
  return pin.inPlay == 1 && (pin.knocked == 0 || pin.knocked == 1) && std::fabs(pin.x) <= 26.5f &&
         pin.y >= -55 && pin.y <= 766 && pin.tilt >= -90 && pin.tilt <= 90 && pin.pitDepth >= -50 &&
         pin.pitDepth <= kHopOverPit && !(pin.pitDepth < 0 && pin.y > -38) && pin.z >= -60 && pin.z <= 40 &&
         !(pin.knocked == 0 && pin.pitDepth != 0);
}

void CheckPin(int i, const Pin& pin, Faults& faults) {
  if (PinLooksSound(pin)) return;
  const std::string name = "pin " + std::to_string(i) + ' ';
  if (pin.inPlay != 0 && pin.inPlay != 1) faults.Add((name + "inPlay").c_str(), pin.inPlay);
  if (pin.knocked != 0 && pin.knocked != 1) faults.Add((name + "knocked").c_str(), pin.knocked);
  for (float v : {pin.x, pin.y, pin.z, pin.vx, pin.vy, pin.tilt, pin.tiltRate, pin.leanDir,
                  pin.leanDirRate, pin.pitDepth, pin.vz}) {
    if (!Finite(v)) {
      faults.Add(name + "non-finite value");
      // One report per pin is enough, as a single bad number tends to spread to the others.
      break;
    }
  }
  if (pin.inPlay != 1) return;
  if (std::fabs(pin.x) > 26.5f) faults.Add((name + "off the deck sideways, x").c_str(), pin.x);
  if (pin.y < -55 || pin.y > 766) faults.Add((name + "off the lane, y").c_str(), pin.y);
  if (pin.tilt < -90 || pin.tilt > 90) faults.Add((name + "tilt").c_str(), pin.tilt);
  if (pin.pitDepth < -50 || pin.pitDepth > kHopOverPit) faults.Add((name + "pitDepth").c_str(), pin.pitDepth);
  if (pin.pitDepth < 0 && pin.y > -38) faults.Add((name + "climbed out of the pit, y").c_str(), pin.y);
  if (pin.z < -60 || pin.z > 40) faults.Add((name + "height").c_str(), pin.z);
  if (pin.knocked == 0 && pin.pitDepth != 0) faults.Add(name + "untouched but in the pit");
}

void CheckSheet(Faults& faults) {
  if (game.frameIndex < 0 || game.frameIndex > 9) faults.Add("frameIndex", game.frameIndex);
  if (game.ballInFrame < 0 || game.ballInFrame > 2) faults.Add("ballInFrame", game.ballInFrame);
  if (game.gameOver != 0 && game.gameOver != 1) faults.Add("gameOver", game.gameOver);
  for (int16_t mark : game.ballMarks) {
    if (mark < -1 || mark > 12) faults.Add("mark", mark);
  }
  // A total of -1 marks a frame not yet settled. Totals build on each other, so none may follow a
  // pending one: 9, -1, 20 is reported at index 2.
  bool pending = false;
  int16_t last = 0;
  for (int f = 0; f < 10; ++f) {
    const int16_t total = game.frameTotals[f];
    if (total == -1) {
      pending = true;
      continue;
    }
    if (pending) faults.Add("a total after a pending frame in frame", f);
    // Totals never fall, and since `last` starts at 0 this also catches negative values other than
    // -1.
    if (total < last || total > 300) faults.Add("total", total);
    last = total;
  }
  // Frame f owns slots 2f and 2f + 1, so with frameIndex 3 the slots 8 to 19 must still be -1. In
  // the tenth frame the loop has nothing to check.
  for (int slot = 2 * (game.frameIndex + 1); slot < 20; ++slot) {
    if (game.ballMarks[slot] != -1) faults.Add("slot filled ahead of the frame:", slot);
  }
}

}  // namespace

// Gives the same plan for the same ball number, so runs can be repeated. Ball 10 gets 437 left,
// 120 up, 503 aim, 650 power and 472 wrist ticks. The differing remainders keep the whole
// combination from recurring before 1260 balls.
BallPlan ScriptedPlan(int ball) {
  BallPlan plan;
  plan.leftTicks = 400 + 37 * (ball % 9);
  plan.upTicks = 60 * (ball % 4);
  plan.aimTicks = 470 + 11 * (ball % 7);
  plan.powerTicks = 650 + 29 * (ball % 5);
  plan.wristTicks = 380 + 23 * (ball % 6);
  return plan;
}

// Returns an empty string when the state is sound, otherwise every fault found.
std::string CheckGameInvariants() {
  Faults faults;
  for (float v : {game.ballX, game.ballY, game.ballHeight, game.ballSpeed, game.ballSideSpeed,
                  game.ballVertSpeed, game.hookAccel, game.cameraX, game.cameraY, game.cameraSpeed,
                  game.bowlerX, game.bowlerY, game.armSwingAngle, game.returnBallY, game.aimX,
                  game.aimY, game.power, game.wristAngle, game.sweeperY, game.sweeperHeight,
                  game.deckTimer, game.scoreSheetSlide}) {
    if (!Finite(v)) {
      faults.Add("non-finite ball, bowler or camera value");
      break;
    }
  }
  // Written as a negated range so that NaN fails too; timeScale is not in the finite check above.
  if (!(game.timeScale >= 0.001f && game.timeScale <= 1)) faults.Add("timeScale", game.timeScale);
  if (game.ballHoldState < 0 || game.ballHoldState > 2) faults.Add("ballHoldState", game.ballHoldState);
  if (game.throwStage < 0 || game.throwStage > 4) faults.Add("throwStage", game.throwStage);
  if (game.approachActive != 0 && game.approachActive != 1) faults.Add("approachActive", game.approachActive);
  if (game.ballReturnStage < 0 || game.ballReturnStage > 3) faults.Add("ballReturnStage", game.ballReturnStage);
  if (game.approachActive == 0 && game.throwStage == 4) faults.Add("thrown without an approach");
  if (game.stepIndex < 0 || game.stepIndex > 5) faults.Add("stepIndex", game.stepIndex);
  if (game.oilCell < 0 || game.oilCell >= kLaneOilCells) faults.Add("oilCell", game.oilCell);
  if (game.prevOilCell < 0 || game.prevOilCell >= kLaneOilCells) faults.Add("prevOilCell", game.prevOilCell);
  if (game.screenMode < InGame || game.screenMode > HighScores) faults.Add("screenMode", game.screenMode);
  // The stance limits hold only before the throw; afterwards the ball travels the lane.
  if (game.approachActive == 0) {
    if (game.ballX < -21 || game.ballX > 21) faults.Add("stance x", game.ballX);
    if (game.ballY < 877 || game.ballY > 929) faults.Add("stance y", game.ballY);
  }
  if (game.ballInGutter == 0 && game.ballY > -38 && std::fabs(game.ballX) > 22.5f)
    faults.Add("ball off the lane, x", game.ballX);
  if (std::fabs(game.ballX) > 34.01f) faults.Add("ball beyond the return, x", game.ballX);
  if (game.ballY < -53 || game.ballY > 929) faults.Add("ball y", game.ballY);
  CheckSheet(faults);
  for (int i = 0; i < 10; ++i) CheckPin(i, game.pins[i], faults);
  return faults.text;
}

uint64_t HashGameState() {
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  auto mixValue = [&](auto value) { mix(&value, sizeof value); };
  mix(game.laneOil, sizeof game.laneOil);
  // Pins go in field by field, which keeps any padding bytes in the struct out of the hash.
  for (const Pin& pin : game.pins) {
    for (float v : {pin.x, pin.y, pin.z, pin.vx, pin.vy, pin.tilt, pin.tiltRate, pin.leanDir,
                    pin.leanDirRate, pin.pitDepth, pin.vz}) {
      mixValue(v);
    }
    for (int16_t v : {pin.yaw, pin.inPlay, pin.knocked, pin.landed}) mixValue(v);
  }
  mix(game.ballMarks, sizeof game.ballMarks);
  mix(game.frameTotals, sizeof game.frameTotals);
  for (float v : {game.ballX, game.ballY, game.ballHeight, game.ballSpeed, game.ballSideSpeed,
                  game.hookAccel, game.cameraX, game.cameraY, game.aimX, game.aimY, game.power,
                  game.wristAngle, game.returnBallY, game.deckTimer, game.sweeperY}) {
    mixValue(v);
  }
  for (int16_t v : {game.frameIndex, game.ballInFrame, game.gameOver, game.screenMode,
                    game.ballHoldState, game.throwStage, game.oilCell}) {
    mixValue(v);
  }
  return hash;
}

// Keeps only the first failure, the one nearest the cause, and returns false so callers can return
// the call itself.
bool GameDriver::Fail(const std::string& why) {
  if (failure_.empty()) failure_ = "tick " + std::to_string(ticks_) + ": " + why;
  return false;
}

bool GameDriver::Tick() {
  if (!failure_.empty()) return false;
  // Runs before the snapshots below, so changes made by the hook count as the state before the
  // tick.
  if (beforeTick) beforeTick(ticks_);
  int16_t marksBefore[kBallSlots];
  std::memcpy(marksBefore, game.ballMarks, sizeof marksBefore);
  // Until the ball is scored its knocked pins are still in play: these are the
  // pins it was bowled at. A fresh rack may replace them in the scoring tick.
  // (A period's ticks before that one leave them in play too.)
  int inPlayBefore = 0;
  for (const Pin& pin : game.pins) inPlayBefore += pin.inPlay == 1;
  void (*tick)() = runTick ? runTick : GameTick;
  if (timerPeriods) {
    // A period may run several ticks: ticks_ grows by the number returned, steps_ by one per call.
    ticks_ += RunTimerPeriod(tick);
  } else {
    tick();
    ++ticks_;
  }
  ++steps_;
  for (int slot = 0; slot < 21; ++slot) {
    // A slot going from -1 to a mark means a ball was just scored. This is recorded before the
    // invariant check, so a ball scored in a failing tick is still listed.
    if (marksBefore[slot] == -1 && game.ballMarks[slot] != -1) {
      pinsPerBall_.push_back(game.pinsKnocked);
      pinsFaced_.push_back(inPlayBefore);
    }
  }
  const std::string fault = CheckGameInvariants();
  if (!fault.empty()) return Fail(fault);
  return true;
}

// Counts calls to Tick, so with timerPeriods set it waits that many periods.
bool GameDriver::Wait(long ticks) {
  for (long i = 0; i < ticks; ++i) {
    if (!Tick()) return false;
  }
  return true;
}

// One step with the key down and one with it up, so that the game sees the release before any next
// press. The key is let go even if the first step fails.
bool GameDriver::Press(int key) {
  game.keyDown[key] = 1;
  const bool ok = Tick();
  game.keyDown[key] = 0;
  return ok && Tick();
}

// Unlike Press, runs no step after the release; with 0 ticks the game never sees the key.
bool GameDriver::HoldFor(int key, long ticks) {
  game.keyDown[key] = 1;
  const bool ok = Wait(ticks);
  game.keyDown[key] = 0;
  return ok;
}

bool GameDriver::HoldUntil(int key, const std::function<bool()>& done, long limit) {
  game.keyDown[key] = 1;
  const bool ok = WaitUntil(done, limit);
  game.keyDown[key] = 0;
  return ok;
}

// Tests the condition before each step, so it may return without stepping. A limit of 3 allows
// three steps and a last test after the third.
bool GameDriver::WaitUntil(const std::function<bool()>& done, long limit) {
  for (long i = 0; !done(); ++i) {
    if (i >= limit) return Fail("gave up waiting");
    if (!Tick()) return false;
  }
  return true;
}

void GameDriver::ReleaseAllKeys() { std::memset(game.keyDown, 0, sizeof game.keyDown); }

bool GameDriver::StartGameFromTitle() {
  if (game.screenMode != TitleMenu) return Fail("not on the title menu");
  if (!Press(kEnter)) return false;
  if (game.screenMode != BallSelect) return Fail("Enter on the title did not open the balls");
  if (!Press(kEnter)) return false;
  if (game.screenMode != InGame) return Fail("Enter on the balls did not start a game");
  return true;
}

bool GameDriver::ReturnToTitle() {
  // Keys left down by an interrupted hold would otherwise still act during the Escape presses.
  ReleaseAllKeys();
  for (int presses = 0; game.screenMode != TitleMenu; ++presses) {
    if (presses == 10) return Fail("Escape does not lead back to the title");
    if (!Press(kEscape)) return false;
  }
  return true;
}

// Needs a game in progress. Four Enter presses go from stance through aim, power and wrist to the
// throw, and the waits between them set how long each stage runs. As Press takes two steps, an
// aimTicks of 470 puts the first two Enter steps 472 apart.
bool GameDriver::BowlBall(const BallPlan& plan) {
  if (!HoldUntil(kRight, [] { return game.ballHoldState == 1; })) return false;
  if (!HoldFor(kLeft, plan.leftTicks) || !HoldFor(kUp, plan.upTicks)) return false;
  if (!Press(kEnter) || !Wait(plan.aimTicks)) return false;
  if (!Press(kEnter) || !Wait(plan.powerTicks)) return false;
  if (!Press(kEnter) || !Wait(plan.wristTicks)) return false;
  if (!Press(kEnter)) return false;
  if (game.approachActive != 1) return Fail("the fourth confirm did not throw");
  // A slowKey of 0 skips this part. Otherwise the key is held from slowFromTick steps after
  // ballHoldState reaches 2, and '0' is pressed afterwards.
  if (plan.slowKey != 0) {
    if (!WaitUntil([] { return game.ballHoldState == 2; })) return false;
    if (!Wait(plan.slowFromTick)) return false;
    if (!HoldFor(plan.slowKey, plan.slowTicks) || !Press('0')) return false;
  }
  return WaitUntil([] { return game.approachActive == 0; });
}

// planFor receives the ball number counted from 0 across all bowlers, not per bowler. A game
// already over returns true without bowling.
bool GameDriver::BowlGame(const std::function<BallPlan(int)>& planFor) {
  for (int ball = 0; game.gameOver == 0; ++ball) {
    // Ends the loop if gameOver is never set.
    if (ball > 21 * BowlerCount()) return Fail("more than 21 balls a bowler in one game");
    if (!BowlBall(planFor(ball))) return false;
  }
  return true;
}
