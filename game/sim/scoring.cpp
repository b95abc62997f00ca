#include "game/sim/scoring.h"

#include "game/shell/state/game_state.h"

// Marks of a ball slot: -1 not bowled, 0..9 pins, 10 spare, 11 strike,
// 12 a second ball that knocked nothing. Slot 2f + b is ball b of frame f;
// slot 20 is the tenth frame's third ball.

namespace {

constexpr int16_t kNotBowled = -1;
constexpr int16_t kSpare = 10;
constexpr int16_t kStrike = 11;
constexpr int16_t kMissedSecond = 12;
constexpr int kFrames = 10;
constexpr int kLastFrame = 9;

int16_t Mark(int slot) { return slot >= 0 && slot < kBallSlots ? game.ballMarks[slot] : kNotBowled; }

// Pins a slot stands for. A spare counts what the previous ball left.
int PinsOf(int slot) {
  int16_t mark = Mark(slot);
  if (mark >= 0 && mark <= 9) return mark;
  if (mark == kStrike) return 10;
  if (mark == kSpare) {
    int16_t before = Mark(slot - 1);
    return 10 - (before >= 0 && before <= 9 ? before : 0);
  }
  return 0;
}

int CountPinsInPlay() {
  int standing = 0;
  for (const Pin& pin : game.pins) {
    if (pin.inPlay == 1) ++standing;
  }
  return standing;
}

// Clearing a fresh rack is a strike, clearing what the previous ball left a
// spare, also when the previous ball knocked nothing.
int16_t MarkFor(int knocked, int standing, int ballNumber, bool atStandingPins) {
  if (knocked == 0 && ballNumber == 2) return kMissedSecond;
  if (knocked == standing) return atStandingPins ? kSpare : kStrike;
  return static_cast<int16_t>(knocked);
}

// A ball that left pins standing and was the first at its rack: a frame's
// first ball short of a strike, or in the tenth frame a second ball short of
// a strike after a first-ball strike.
bool LeftPinsAtItsRack(int slot) {
  int16_t mark = Mark(slot);
  if (mark == kNotBowled || mark == kSpare || mark == kStrike) return false;
  if (slot % 2 == 0) return slot < 20;
  return slot == 19 && Mark(18) == kStrike;
}

// Score of frame d (0..8) by itself, or -1 while balls it needs are missing.
int FrameScore(int d) {
  if (Mark(2 * d) == kStrike) {
    int first = 2 * d + 2;
    int second = (Mark(first) == kStrike && d + 1 < kLastFrame) ? 2 * d + 4 : 2 * d + 3;
    if (Mark(first) == kNotBowled || Mark(second) == kNotBowled) return -1;
    return 10 + PinsOf(first) + PinsOf(second);
  }
  if (Mark(2 * d + 1) == kSpare) {
    if (Mark(2 * d + 2) == kNotBowled) return -1;
    return 10 + PinsOf(2 * d + 2);
  }
  bool complete = d < game.frameIndex || (d == game.frameIndex && game.ballInFrame >= 2);
  if (!complete) return -1;
  return PinsOf(2 * d) + PinsOf(2 * d + 1);
}

// The tenth frame counts the pins of its own balls once it is complete.
int TenthFrameScore() {
  bool thirdDue = Mark(18) == kStrike || Mark(19) == kSpare;
  int lastSlot = thirdDue ? 20 : 19;
  if (Mark(lastSlot) == kNotBowled) return -1;
  return PinsOf(18) + PinsOf(19) + (thirdDue ? PinsOf(20) : 0);
}

// A pending frame holds every later total back; a known total never changes.
void UpdateFrameTotals() {
  int last = game.frameIndex < kLastFrame ? game.frameIndex : kLastFrame;
  for (int d = 0; d <= last; ++d) {
    if (game.frameTotals[d] != -1) continue;
    int score = d == kLastFrame ? TenthFrameScore() : FrameScore(d);
    if (score < 0) return;
    game.frameTotals[d] = static_cast<int16_t>(score + (d > 0 ? game.frameTotals[d - 1] : 0));
  }
}

}  // namespace

void ScoreBall() {
  int f = game.frameIndex;
  int b = game.ballInFrame;
  int slot = 2 * f + b;
  // Bookkeeping outside the sheet records nothing rather than write past it.
  if (f < 0 || f >= kFrames || b < 0 || b > 2 || slot >= kBallSlots) return;
  int standing = CountPinsInPlay();
  int k = game.pinsKnocked;
  bool atStandingPins = DueBallFacesStandingPins();
  game.ballInFrame = static_cast<int16_t>(b + 1);
  game.ballMarks[slot] = MarkFor(k, standing, b + 1, atStandingPins);
  UpdateFrameTotals();
}

void AdvanceFrame() {
  int f = game.frameIndex;
  int b = game.ballInFrame;
  int16_t m = Mark(2 * f + b - 1);
  bool advance = (b == 2 && f < kLastFrame) || (m == kStrike && f < kLastFrame) ||
                 (b == 2 && f == kLastFrame && Mark(19) == kSpare) || b == 3;
  if (advance) {
    if (f + 1 > kLastFrame) {
      game.frameIndex = kLastFrame;
      game.ballInFrame = 2;
    } else {
      game.frameIndex = static_cast<int16_t>(f + 1);
      game.ballInFrame = 0;
    }
  }
  bool tenthOpen = Mark(18) != kNotBowled && Mark(19) != kNotBowled && Mark(18) != kSpare &&
                   Mark(18) != kStrike && Mark(19) != kSpare && Mark(19) != kStrike;
  if (Mark(20) != kNotBowled || tenthOpen) game.gameOver = 1;
}

bool DueBallFacesStandingPins() {
  int f = game.frameIndex;
  int b = game.ballInFrame;
  if (f < 0 || f >= kFrames || b < 1 || b > 2) return false;
  int slot = 2 * f + b;
  if (slot >= kBallSlots || Mark(slot) != kNotBowled) return false;
  return LeftPinsAtItsRack(slot - 1);
}
