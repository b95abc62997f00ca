// The lane's oil: generated once per run, carried down the lane by every ball.
#pragma once

void GenerateLaneOil();
void TrackOil();

// A new ball has touched no oil yet.
void ResetOilTracking();

// laneOil[oilCell], with an out-of-range cell read as cell 0.
float OilUnderBall();
