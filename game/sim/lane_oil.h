// The lane's oil: generated once per run, carried down the lane by every ball.
#pragma once

void GenerateLaneOil();
void TrackOil();
