// An independent ten-pin scorer for checking the game's score sheet: from the
// pins each ball knocked down, the marks and running totals the sheet must
// show. The tenth frame's third ball always faces a fresh rack.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ReferenceSheet {
  std::array<int16_t, 21> ballMarks;
  std::array<int16_t, 10> frameTotals;
  bool complete = false;   // all ten frames bowled
  std::string error;       // a ball sequence no game can produce
};

ReferenceSheet ScoreReferenceGame(const std::vector<int>& pinsPerBall);
