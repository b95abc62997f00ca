// Ten-pin scoring of one player's game. Tick side: the pinsetter scores each
// ball once, long after its pins have settled; StartNewGame clears the sheet.
#pragma once

#include <cstdint>

// Reads pinsKnocked, the pins in play, frameIndex, ballInFrame; writes the ball's ballMarks
// slot, ballInFrame, each frameTotals now known. RunPinsetter, before any pin leaves play.
void ScoreBall();

// Reads ballMarks; writes frameIndex, ballInFrame (next frame or the tenth's next ball) and
// gameOver. RunPinsetter right after ScoreBall, only when it loads a fresh rack.
void AdvanceFrame();

// Whether the ball the sheet records next is bowled at the pins the ball
// before it left standing, as the second ball at that rack. Clearing them is
// a spare, and after that ball the machine clears the deck. Otherwise the
// ball faces a fresh rack: a new frame, or in the tenth frame the rack after
// a strike or a spare. Reads the sheet only; asked by the pinsetter and ScoreBall.
bool DueBallFacesStandingPins();
