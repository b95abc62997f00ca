// The pinsetter cycle between balls, and the set-up of the next ball.
#pragma once

void RunPinsetter();
void SetUpNextBall();
