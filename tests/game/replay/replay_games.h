// Whole games played through the program's tick, as the timer runs it, so
// they are recorded the way the game records them: the player of the
// whole-game tests, with slow motion on some of the rolls.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/game/sim/game_driver.h"

// A fixed player; every third ball is watched partly in slow motion.
BallPlan ReplayPlan(int ball);

// What the live game came to on the tick it ended ("Game Complete").
struct PlayedGame {
  std::vector<int> pinsPerBall;
  std::vector<int16_t> ballMarks;
  std::vector<int16_t> frameTotals;
  uint64_t hashAtTheEnd = 0;
};

// From the title screen through "GO" to the next ball after the last, every
// tick through RunProgramTick. False with the driver's failure.
bool PlayRecordedGame(GameDriver& driver, PlayedGame* played);
