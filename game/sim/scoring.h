// Ten-pin scoring of one player's game.
#pragma once

#include <cstdint>

void ScoreBall();
void AdvanceFrame();
