#include "game/sim/game_tick.h"

// Placeholder until this module lands.
void GameTick() {}
void StepGame() {}
void ReadSpeedKeys() {}
void ReadViewKeys() {}
void EaseTimeScale() {}
void SlideScoreSheet() {}
void FollowCamera() {}
