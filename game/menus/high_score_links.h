// Each high-score row's replay, kept beside the table in a small text file of
// its own ("highscores.links" beside "highscores.dat"), so the table's file
// stays the 50 bytes it is. One line per row, best first: the replay's file
// name under replays/, or "-" for none. The rows live in
// game.highScoreReplays and move with their scores.
#pragma once

#include <string>

#include "game/shell/state/game_state.h"

struct HighScoreLinks {
  char names[10][kReplayNameSize] = {};
};

// Beside highScoreFileName, named like it.
std::string HighScoreLinksFileName();

// A name the game writes under replays/: letters, digits, '-' and '_', ending
// in ".qvr", no folder, shorter than kReplayNameSize.
bool IsReplayName(const char* name);

// Fills game.highScoreReplays from the file; a row the file does not name
// (no file, a short one, a line that is not a replay's name) has none. Every
// row starts unproven (highScoreProven 0). Without gameMutex: start-up only.
void LoadHighScoreLinks();

// The rows' links as they stand; a row whose file is still being written
// ("?") is linked to none.
HighScoreLinks CurrentHighScoreLinks();

// Replaces the file atomically; writes nothing when no row has a replay and
// there is no file to clear. Failures are silent, as the table's are. Main
// thread only, never under gameMutex.
void WriteHighScoreLinks(const HighScoreLinks& links);
