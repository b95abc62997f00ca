// The bowler: steering, picking up the ball, the three throw meters, the
// release values, the five-step walk and the arm swing. Tick side: GameTick
// runs it all, the input steps through HandleArrowKeys and HandleConfirm, the
// rest inside StepGame.
#pragma once

// The bowler as every ball starts: at the back of the stance, arm down, the meters at their
// first speeds. SetUpNextBall; the approach values wait for the fourth confirm.
void ResetBowler();

// motionX, motionY: 0.15 x the pointer's motion this tick, positive for a move left and up.
// Reads keyDown (arrows), throwStage, gameOver; writes ballX/Y, cameraX/Y, the arrow latches
// and ballHoldState (the pick-up). HandleArrowKeys, game screen, while approachActive is 0.
void SteerBowler(float motionX, float motionY);

// One confirm while the ball is held (HandleConfirm, ballHoldState 1): armSwingAngle to 90;
// before the approach, the next throwStage; the fourth fixes the release values and starts it.
void AdvanceThrow();

// Moves the meter of the current throwStage: the aim marker every third tick, power or
// wristAngle, each bouncing with a growing step. StepGame, every tick, not scaled.
void SwingThrowMeters();

// Reads ballX/Y, wristAngle; writes bowlerX/Y beside the ball until the foul line, then
// ballHoldState 2 there (the release). StepGame, every tick.
void TrackBowler();

// Raises approachProgress toward 1 while approachActive is 1, not scaled; 1 from the foul
// line on. StepGame, every tick.
void RampApproach();

// Writes the arm angles and followThroughDone: the rest pose while held in stage 0, the swing
// by stepIndex in the approach, the follow-through after the release. StepGame, every tick.
void AnimateArm();

// Reads ballY, stepMarks; at most one step a tick: stepIndex + 1 and Cue::Step. Run inside
// the forward motion of AdvanceBall.
void CheckApproachStep();
