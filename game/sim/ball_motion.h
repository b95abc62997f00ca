// The ball from the hand to the return, and the ball rolling onto the rack.
#pragma once

void RollReturnBall();
void SpinBall();
void AdvanceBall();
