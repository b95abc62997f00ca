// Drives whole games through GameTick the way a player does: keys held and
// released tick by tick, checking the game's consistency after every tick and
// recording what each ball knocked down.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How the player bowls one ball.
struct BallPlan {
  int leftTicks = 0;     // after the pick-up at the right edge, Left held this long
  int upTicks = 0;       // then Up held this long (toward the foul line)
  int aimTicks = 504;    // confirm 1 (aim starts) to confirm 2
  int powerTicks = 700;  // confirm 2 to confirm 3
  int wristTicks = 450;  // confirm 3 to the release
  int slowKey = 0;       // a digit key held during the roll, 0 for none
  int slowFromTick = 0;  // ticks after the release the key goes down
  int slowTicks = 0;     // how long it is held; '0' is pressed afterwards
};

// A fixed player: the stance walks across the lane ball by ball, the meters
// are stopped at the same points every game.
BallPlan ScriptedPlan(int ball);

// Empty when the state is consistent, else what is wrong.
std::string CheckGameInvariants();

// A cheap digest of the simulation state, equal for equal games.
uint64_t HashGameState();

class GameDriver {
 public:
  // Ticks of a single wait before the driver gives up on the game.
  static constexpr long kPatience = 2'000'000;

  // One step, then the invariant check; false (with failure()) on a fault.
  // A step is one tick, or with timerPeriods one period of the timer (a run of
  // ticks while fast-forward applies); waits count steps.
  bool Tick();
  bool Wait(long ticks);
  // Holds `key` for one tick, then releases it for one tick.
  bool Press(int key);
  bool HoldFor(int key, long ticks);
  bool HoldUntil(int key, const std::function<bool()>& done, long limit = kPatience);
  bool WaitUntil(const std::function<bool()>& done, long limit = kPatience);

  // Title -> "Start Bowling" -> "GO".
  bool StartGameFromTitle();
  // Escape until the title menu shows (never Escape on the title itself).
  bool ReturnToTitle();
  // One ball by `plan`, from the ball on the rack to the next ball's set-up.
  bool BowlBall(const BallPlan& plan);
  // Balls until gameOver; planFor(ballNumber) gives each ball's plan.
  bool BowlGame(const std::function<BallPlan(int)>& planFor);

  void ReleaseAllKeys();

  const std::string& failure() const { return failure_; }
  const std::vector<int>& pinsPerBall() const { return pinsPerBall_; }
  // The pins in play when each ball was bowled.
  const std::vector<int>& pinsFaced() const { return pinsFaced_; }
  long ticks() const { return ticks_; }
  long steps() const { return steps_; }
  void ClearGameRecord() {
    pinsPerBall_.clear();
    pinsFaced_.clear();
  }

  // Extra per-step work for a test (mashing keys, say); runs before the step.
  std::function<void(long tick)> beforeTick;
  // What one tick runs: GameTick unless a test asks for the program's tick.
  void (*runTick)() = nullptr;

  // Drive the game the way the timer does (RunTimerPeriod) instead of by
  // single ticks.
  bool timerPeriods = false;

 private:
  bool Fail(const std::string& why);

  std::string failure_;
  std::vector<int> pinsPerBall_;
  std::vector<int> pinsFaced_;
  long ticks_ = 0;
  long steps_ = 0;
};
