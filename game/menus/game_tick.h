// One tick of the whole game (1 ms of game time): menus, the game screen's
// step, input, screen changes. Reads no clock; the caller holds gameMutex.
#pragma once

void GameTick();

// The in-game step, run by GameTick while screenMode is InGame.
void StepGame();

// Digit keys 1..9, 0 set timeScaleTarget (every tick, every screen).
void ReadSpeedKeys();

// Q, O and P set pinViewHeld and cameraView (every tick).
void ReadViewKeys();

void EaseTimeScale();
void SlideScoreSheet();
void FollowCamera();
