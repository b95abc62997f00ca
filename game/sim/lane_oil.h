// The lane's oil: generated once per run, carried down the lane by every ball.
// Only the timer thread writes laneOil once the timer runs.
#pragma once

// Writes every laneOil cell: the foul-line profile, worn by random draws toward the pins.
// Once per run, after the window (the seed) and before the timer starts.
void GenerateLaneOil();

// Reads ballX/Y; writes oilCell, prevOilCell, ballOnOil, carries oil into the cell entered;
// nothing off the oiled length or in a gutter. StepGame, approachActive 1, before AdvanceBall.
void TrackOil();

// A new ball has touched no oil yet (oilCell, prevOilCell, ballOnOil 0). SetUpNextBall.
void ResetOilTracking();

// laneOil[oilCell], with an out-of-range cell read as cell 0. The hook of AdvanceBall.
float OilUnderBall();
