// Which high-score rows are proven: the row's replay file (high_score_links.h)
// exists and, played again, comes to the row's score. Re-playing a game runs
// the simulation on `game`, so it happens at start-up, before the timer runs;
// each result is kept in replays/proofs.txt against the file's size, time
// and this build's check value, so a file is re-played once per build, not
// at every start. A row entered during the run is proven at the next start.
#pragma once

// Sets game.highScoreProven for every row. Without gameMutex: start-up only
// (the game before its timer, the tools).
void ProveHighScores();

// The proofs file inside ReplayFolder().
inline constexpr const char* kProofsFileName = "proofs.txt";
