// Ten-pin scoring of one player's game.
#pragma once

#include <cstdint>

void ScoreBall();
void AdvanceFrame();

// Whether the ball the sheet records next is bowled at the pins the ball
// before it left standing, as the second ball at that rack. Clearing them is
// a spare, and after that ball the machine clears the deck. Otherwise the
// ball faces a fresh rack: a new frame, or in the tenth frame the rack after
// a strike or a spare.
bool DueBallFacesStandingPins();
