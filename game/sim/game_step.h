// The game screen's step and the phase work around it: run by GameTick every
// tick while a game is on the screen (the view and speed keys on every
// screen). The caller holds gameMutex.
#pragma once

// Every ball starts on the rack, the score sheet hidden, at full speed, with the follow
// camera behind the stance: the phase variables, time scale and camera. SetUpNextBall.
void ResetPhases();

// The in-game steps in their fixed order, run by GameTick while screenMode is InGame.
// FollowCamera may set up the next ball mid-step: the steps after it see the new ball.
void StepGame();

// Reads keyDown (digits 1..9, then 0: the first held wins); writes timeScaleTarget, kept
// while none is held. With no digit held, a controller's shoulder press (lastKeyCode, taken
// and cleared) steps it to the next digit's factor, left slower, right faster.
// GameTick, every tick, every screen.
void ReadSpeedKeys();

// No inspection view held (pinViewHeld 0). SetStartingValues.
void ResetViewKeys();

// Reads keyDown (Q, O, P); writes pinViewHeld and cameraView (O over P, 0 with neither).
// GameTick, every tick, every screen.
void ReadViewKeys();

// Moves timeScale toward timeScaleTarget by a fixed step, itself not scaled. StepGame.
void EaseTimeScale();

// Reads throwStage; slides scoreSheetSlide in while it is 0 and out once the throw starts,
// not scaled. StepGame, every tick.
void SlideScoreSheet();

// Reads ballY, ballReturnStage, cameraSpeed; writes cameraY (behind the ball, then home) and
// cameraX (drifts to 0); SetUpNextBall once home. StepGame while approachActive is 1.
void FollowCamera();
