#include "game/menus/high_scores.h"

// Placeholder until this module lands.
void LoadHighScores() {}
void SaveHighScores() {}
void InsertHighScore() {}
void HandleInitialsEntry() {}
void EndInitialsEntry() {}
