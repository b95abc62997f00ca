// The ball from the hand to the return, and the ball rolling onto the rack.
// Tick side, inside StepGame; the motions are scaled by timeScale.
#pragma once

// The ball for the next throw at the stance, and the one coming up the return at the start
// of the rack. SetUpNextBall; the speeds and hookAccel wait for the release.
void ResetBall();

// Reads ballHoldState; rolls returnBallY, returnBallSpeed, returnBallRoll toward the rack's
// end, where a held ball counts as resting. StepGame, every tick.
void RollReturnBall();

// Reads ballX/Y, ballSpeed, ballInGutter; writes ballRollAngle or gutterRollAngle (drawing
// only). StepGame while approachActive is 1, before AdvanceBall.
void SpinBall();

// Reads approachProgress, the oil under the ball, pinHitSounded; writes the ball, stepIndex,
// ballReturnStage, timeScaleTarget, plays its cues. StepGame, approachActive 1, after TrackOil.
void AdvanceBall();
