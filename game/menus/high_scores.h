// The high-score table, its file "highscores.dat" and the initials entry.
#pragma once

void LoadHighScores();
void SaveHighScores();
void InsertHighScore();
void HandleInitialsEntry();
void EndInitialsEntry();

void DrawHighScores();
