// The game screen's step and the phase work around it: run by GameTick every
// tick while a game is on the screen (the view and speed keys on every
// screen). The caller holds gameMutex.
#pragma once

// Every ball starts on the rack, the score sheet hidden, at full speed, with
// the follow camera behind the stance.
void ResetPhases();

// The in-game step, run by GameTick while screenMode is InGame.
void StepGame();

// Digit keys 1..9, 0 set timeScaleTarget (every tick, every screen).
void ReadSpeedKeys();

// No inspection view held.
void ResetViewKeys();

// Q, O and P set pinViewHeld and cameraView (every tick).
void ReadViewKeys();

void EaseTimeScale();
void SlideScoreSheet();
void FollowCamera();
