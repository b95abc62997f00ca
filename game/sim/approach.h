// The bowler: steering, picking up the ball, the three throw meters, the
// release values, the five-step walk and the arm swing.
#pragma once

// The bowler as every ball starts: at the back of the stance, arm down, the
// meters at their first speeds.
void ResetBowler();

// motionX, motionY: 0.15 x the pointer's motion this tick, positive for a move
// left and up. Runs only on the game screen while approachActive is 0.
void SteerBowler(float motionX, float motionY);

// One confirm while the ball is held.
void AdvanceThrow();

void SwingThrowMeters();
void TrackBowler();
void RampApproach();
void AnimateArm();

// The step check of the walk, run inside the forward motion of AdvanceBall.
void CheckApproachStep();
