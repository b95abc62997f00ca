// Playing a replay's game again without drawing or sound, tick by tick, to
// see what it comes to: the way a score is proven.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"

// One ball as the game scored it.
struct BallResult {
  int16_t bowler = 0;  // 0 .. bowlerCount - 1; always 0 with one bowler
  int16_t frame = 0;  // 1..10
  int16_t ball = 0;   // 1..3 within the frame
  int16_t pins = 0;   // knocked down by it
  int16_t mark = 0;   // 0..9 pins, 10 spare, 11 strike, 12 a miss on a second ball
};

struct ReplayOutcome {
  bool sound = false;
  std::string refusal;  // why not, when not sound
  std::vector<BallResult> balls;
  int16_t frameTotals[10] = {};  // the sheet left up at the end (the last bowler's)
  int16_t bowlerCount = 1;
  int16_t bowlerTotals[kMaxBowlers] = {};  // each bowler's total after the tenth frame
  int16_t score = 0;                       // the winner's, with several bowlers
  uint64_t finalHash = 0;
};

// Runs every tick of the replay on `game` (the state found there is parked
// and put back, the cues are silent): call it where nothing else ticks. Sound
// when the game stays on the game screen, ends ("Game Complete") exactly on
// its last tick, and comes to the score and the final state its file
// recorded; otherwise the first thing that went differently.
ReplayOutcome ResimulateReplay(const Replay& replay);
