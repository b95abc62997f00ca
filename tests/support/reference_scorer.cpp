#include "tests/support/reference_scorer.h"

namespace {

constexpr int16_t kSpare = 10;
constexpr int16_t kStrike = 11;
constexpr int16_t kMiss = 12;

// The mark of a ball that knocked `pins` of `standing`, as ball `ordinal`
// (0, 1, 2) of its frame; clearing a fresh rack is a strike, clearing what the
// ball before left is a spare, even when that ball knocked nothing.
int16_t MarkFor(int pins, int standing, int ordinal, bool freshRack) {
  if (pins == standing) return freshRack ? kStrike : kSpare;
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
  auto fail = [&](const std::string& why) {
    sheet.error = why;
    sheet.pinsForNextBall = 0;
    return sheet;
  };
  // A rack takes at most two balls: a ball that clears it, or the second ball
  // at it, brings a fresh rack; otherwise the next ball faces what is left.
  int standing = 10;
  bool fresh = true;
  for (int frame = 0; frame < 10 && next < pins.size(); ++frame) {
    firstBall[frame] = static_cast<int>(next);
    standing = 10;
    fresh = true;
    bool frameOver = false;
    for (int ordinal = 0; !frameOver && next < pins.size(); ++ordinal) {
      const int knocked = pins[next++];
      if (knocked < 0 || knocked > standing) return fail("a ball beyond the pins standing");
      sheet.pinsFaced.push_back(standing);
      const int slot = frame < 9 ? 2 * frame + ordinal : 18 + ordinal;
      sheet.ballMarks[slot] = MarkFor(knocked, standing, ordinal, fresh);
      ballsIn[frame] = ordinal + 1;
      const bool cleared = knocked == standing;
      if (cleared || !fresh) {
        standing = 10;
        fresh = true;
      } else {
        standing -= knocked;
        fresh = false;
      }
      if (frame < 9) {
        frameOver = ordinal == 1 || cleared;
      } else {
        // The tenth frame earns its third ball with a strike or a spare.
        const int first = pins[firstBall[9]];
        const bool bonus = first == 10 || (ordinal == 1 && first + knocked == 10);
        frameOver = ordinal == 2 || (ordinal == 1 && !bonus);
        sheet.complete = frameOver;
      }
    }
  }
  sheet.pinsForNextBall = sheet.complete ? 0 : standing;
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
      for (int k = 0; k < ballsIn[f]; ++k) score += pins[i + k];
    }
    running += score;
    sheet.frameTotals[f] = static_cast<int16_t>(running);
  }
  return sheet;
}
