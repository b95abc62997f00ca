// The ball from the hand to the return, and the ball rolling onto the rack.
#pragma once

// The ball for the next throw at the stance, and the one coming up the return
// at the start of the rack.
void ResetBall();

void RollReturnBall();
void SpinBall();
void AdvanceBall();
