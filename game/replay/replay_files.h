// Replay files on disk: replays/ beside the high-score table, one file per
// finished game, named "<date>-<time>-<score>.qvr" by the local clock (a
// second file of the same second and score gets "-2", "-3", ...). Main thread
// only, never under gameMutex but for the short takes it makes itself.
#pragma once

#include <cstdint>
#include <string>

#include "game/replay/replay_file.h"

// The folder beside highScoreFileName.
std::string ReplayFolder();

// "20261218-194512-187.qvr" for that moment (local time) and score.
std::string ReplayFileName(int64_t seconds, int16_t score);

// The newest this many are kept; an older one goes unless a high-score row
// links to it or its score stands in the table.
inline constexpr int kReplaysKept = 100;

// The main loop's every pass: when a game has finished (finishedGameWaiting),
// takes it, writes its file atomically, links it to the row the game took (or
// will take) and clears out old files. A folder where replays/ cannot be
// made, or a file that cannot be written, loses the replay and says nothing;
// the game goes on. True when a file was written.
bool SaveFinishedGameReplay(int64_t nowSeconds);

// The file read whole and decoded against this build's check value; false
// with one line in *why when it cannot be used.
bool ReadReplayFile(const std::string& path, Replay* replay, std::string* why);
