// An independent ten-pin scorer for checking the game's score sheet: from the
// pins each ball knocked down, the marks and running totals the sheet must
// show, and the pins each ball faced. In the tenth frame a strike or a spare
// brings a fresh rack; a second ball after a strike that leaves pins standing
// leaves them for the third ball, so clearing them is a spare.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ReferenceSheet {
  std::array<int16_t, 21> ballMarks;
  std::array<int16_t, 10> frameTotals;
  bool complete = false;      // all ten frames bowled
  std::string error;          // a ball sequence no game can produce
  std::vector<int> pinsFaced;  // pins standing for each ball, in order
  int pinsForNextBall = 10;    // 0 once the game is complete
};

ReferenceSheet ScoreReferenceGame(const std::vector<int>& pinsPerBall);
