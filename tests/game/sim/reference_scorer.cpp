/*
 * Turns a flat list of pins per ball into slot marks and running frame totals in two passes. The
 * first pass splits the balls into frames, checks their ranges and writes the marks; the second
 * uses the recorded ball indexes to add bonuses. Slots and totals not yet decided stay -1, and a
 * rejected sequence returns early with the error set and no totals.
 */
#include "tests/game/sim/reference_scorer.h"

namespace {

constexpr int16_t kSpare = 10;
constexpr int16_t kStrike = 11;
constexpr int16_t kMiss = 12;

// The mark of a ball that knocked `pins` of `standing`, as ball `ordinal`
// (0, 1, 2) of its frame; clearing a fresh rack is a strike, clearing what an
// earlier ball left is a spare.
int16_t MarkFor(int pins, int standing, int ordinal, bool freshRack) {
  if (pins == standing) return freshRack ? kStrike : kSpare;
  // Only a second ball gets the miss mark, so 0, 0 is marked 0 then 12.
  if (pins == 0 && ordinal == 1) return kMiss;
  return static_cast<int16_t>(pins);
}

}  // namespace

ReferenceSheet ScoreReferenceGame(const std::vector<int>& pins) {
  ReferenceSheet sheet;
  sheet.ballMarks.fill(-1);
  sheet.frameTotals.fill(-1);
  // firstBall[f]: index into `pins` of frame f's first ball; ballsIn[f]: how
  // many of its balls were bowled.
  std::array<int, 10> firstBall{};
  std::array<int, 10> ballsIn{};
  size_t next = 0;
  int frame = 0;
  auto fail = [&](const std::string& why) {
    sheet.error = why;
    return sheet;
  };
  for (; frame < 10 && next < pins.size(); ++frame) {
    firstBall[frame] = static_cast<int>(next);
    const int first = pins[next++];
    if (first < 0 || first > 10) return fail("pins out of range");
    sheet.ballMarks[2 * frame] = MarkFor(first, 10, 0, true);
    ballsIn[frame] = 1;
    // A strike before the tenth uses one ball and leaves the frame's second slot at -1.
    if (frame < 9 && first == 10) continue;
    if (next == pins.size()) break;
    const int standing = first == 10 ? 10 : 10 - first;
    const int second = pins[next++];
    if (second < 0 || second > standing) return fail("second ball beyond the pins left");
    sheet.ballMarks[2 * frame + 1] = MarkFor(second, standing, 1, first == 10);
    ballsIn[frame] = 2;
    if (frame < 9) continue;
    // A strike or spare makes this sum at least 10, so only an open tenth ends after two balls.
    if (first + second < 10) {
      sheet.complete = true;
      break;
    }
    if (next == pins.size()) break;
    const int third = pins[next++];
    if (third < 0 || third > 10) return fail("third ball out of range");
    sheet.ballMarks[20] = MarkFor(third, 10, 2, true);
    ballsIn[frame] = 3;
    sheet.complete = true;
  }
  if (next != pins.size()) return fail("balls after the game was over");

  auto ball = [&](size_t index, int& value) {
    if (index >= pins.size()) return false;
    value = pins[index];
    return true;
  };
  int running = 0;
  for (int f = 0; f < 10; ++f) {
    const int i = firstBall[f];
    if (ballsIn[f] == 0) break;
    int score = 0;
    int a = 0, b = 0, c = 0;
    if (f < 9) {
      if (!ball(i, a)) break;
      if (a == 10) {
        // Bonus balls are found by ball index, so they may lie in later frames: 10, 3, 4 gives 17,
        // then 24. Stopping at a missing one keeps every later total pending too.
        if (!ball(i + 1, b) || !ball(i + 2, c)) break;
        score = 10 + b + c;
      } else {
        if (ballsIn[f] < 2) break;
        ball(i + 1, b);
        if (a + b == 10) {
          if (!ball(i + 2, c)) break;
          score = 10 + c;
        } else {
          score = a + b;
        }
      }
    } else {
      if (!sheet.complete) break;
      // The tenth adds just its own balls: 10, 10, 7 scores 27.
      for (int k = 0; k < ballsIn[f]; ++k) score += pins[i + k];
    }
    running += score;
    sheet.frameTotals[f] = static_cast<int16_t>(running);
  }
  return sheet;
}
