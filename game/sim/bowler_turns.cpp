/*
 * Keeps one live score sheet in the game fields and a stored copy per bowler. When a frame ends,
 * the live sheet is copied to its owner's slot and the next bowler's slot is copied over it.
 * Totals and standings are then read from whichever copy is current for each bowler.
 */
#include "game/sim/bowler_turns.h"

#include <cstring>

namespace {

bool ValidBowler(int b) { return b >= 0 && b < BowlerCount(); }

// Bowler 0 is a valid fallback because BowlerCount is at least 1.
int Current() { return ValidBowler(game.currentBowler) ? game.currentBowler : 0; }

void PutSheetAway(int b) {
  std::memcpy(game.bowlerMarks[b], game.ballMarks, sizeof game.ballMarks);
  std::memcpy(game.bowlerTotals[b], game.frameTotals, sizeof game.frameTotals);
  game.bowlerFrameIndex[b] = game.frameIndex;
  game.bowlerBallInFrame[b] = game.ballInFrame;
  game.bowlerGameOver[b] = game.gameOver;
}

void TakeSheetOut(int b) {
  std::memcpy(game.ballMarks, game.bowlerMarks[b], sizeof game.ballMarks);
  std::memcpy(game.frameTotals, game.bowlerTotals[b], sizeof game.frameTotals);
  game.frameIndex = game.bowlerFrameIndex[b];
  game.ballInFrame = game.bowlerBallInFrame[b];
  game.gameOver = game.bowlerGameOver[b];
  game.currentBowler = static_cast<int16_t>(b);
}

// The current bowler's slot is stale until his next put-away, so his totals come from the live
// sheet.
const int16_t* TotalsOf(int b) { return b == Current() ? game.frameTotals : game.bowlerTotals[b]; }

}  // namespace

int BowlerCount() {
  const int count = game.bowlerCount;
  return count < 1 ? 1 : count > kMaxBowlers ? kMaxBowlers : count;
}

void StartCompanyGame() {
  game.currentBowler = 0;
  // Copies the already cleared live sheet into each slot, including those beyond bowlerCount.
  for (int b = 0; b < kMaxBowlers; ++b) PutSheetAway(b);
}

void PassTurnIfFrameOver(int16_t frameBefore) {
  if (BowlerCount() < 2) return;
  if (game.frameIndex == frameBefore && game.gameOver == 0) return;
  const int b = Current();
  // Must come before TakeSheetOut, which overwrites the live sheet.
  PutSheetAway(b);
  const int next = b + 1 < BowlerCount() ? b + 1 : 0;
  // The last bowler's tenth frame ends the game for everyone: his sheet stays up.
  if (next == 0 && game.gameOver != 0) return;
  TakeSheetOut(next);
}

int16_t RunningTotalOf(int bowler) {
  if (!ValidBowler(bowler)) return 0;
  const int16_t* totals = TotalsOf(bowler);
  int16_t latest = 0;
  // Entries of -1 are skipped: 20, 45, then -1s gives 45.
  for (int f = 0; f < 10; ++f)
    if (totals[f] != -1) latest = totals[f];
  return latest;
}

int16_t FinalTotalOf(int bowler) { return ValidBowler(bowler) ? TotalsOf(bowler)[9] : -1; }

void StandingsOrder(int16_t order[kMaxBowlers]) {
  const int count = BowlerCount();
  for (int i = 0; i < count; ++i) order[i] = static_cast<int16_t>(i);
  // Insertion sort, stable: a bowler passes only those he has beaten.
  for (int i = 1; i < count; ++i) {
    const int16_t b = order[i];
    int at = i;
    // Strict comparison keeps ties in order: totals 90, 120, 120 give 1, 2, 0.
    while (at > 0 && RunningTotalOf(order[at - 1]) < RunningTotalOf(b)) {
      order[at] = order[at - 1];
      --at;
    }
    order[at] = b;
  }
}

int16_t GameScore() {
  if (BowlerCount() < 2) return game.frameTotals[9];
  int16_t order[kMaxBowlers];
  StandingsOrder(order);
  return FinalTotalOf(order[0]);
}
