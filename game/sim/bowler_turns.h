// Turns on a shared lane: two to six bowlers bowl each frame in order, each
// his whole frame before the next. The sheet the scoring and the pinsetter
// work on (ballMarks, frameTotals, frameIndex, ballInFrame, gameOver) is the
// current bowler's; the others' sheets wait in the company's fields and are
// swapped in when the turn passes. With one bowler nothing here changes the
// game. Tick side.
#pragma once

#include <cstdint>

#include "game/shell/state/game_state.h"

// bowlerCount, kept to 1..kMaxBowlers for indexing whatever the field holds.
int BowlerCount();

// Every bowler's sheet clear, the first bowler's turn; the current sheet is
// the first bowler's. StartNewGame, after it has cleared the current sheet.
void StartCompanyGame();

// After a fresh rack has been loaded and the frame advanced: when the frame
// the current bowler was bowling is over (frameIndex moved on from
// `frameBefore`, or gameOver was set), his sheet is put away and the next
// bowler's taken out, so the next ball is his, at the fresh rack. gameOver
// stays set only once the last bowler has finished his tenth frame.
void PassTurnIfFrameOver(int16_t frameBefore);

// A bowler's latest known running total (0 before any is known) and his total
// after the tenth frame (-1 while unknown), read from the current sheet for the
// current bowler.
int16_t RunningTotalOf(int bowler);
int16_t FinalTotalOf(int bowler);

// The bowlers best first by running total; equal totals keep the bowlers'
// order. Fills order[0..BowlerCount()).
void StandingsOrder(int16_t order[kMaxBowlers]);

// What the finished game scored: frameTotals[9] with one bowler, the
// winner's total with several.
int16_t GameScore();
