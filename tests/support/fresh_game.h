// A game state as the program has it just before its first tick.
#pragma once

#include <cstdint>

// Where a test that does not care about the high-score file has it saved: a
// folder no one can make, not even root (a folder inside /dev/null on Linux,
// a name with '<' on Windows), so no save and no replay lands anywhere.
inline constexpr const char* kNowhereHighScoreFile = "/dev/null/<no folder>/highscores.dat";

// game = GameState{}, then what the renderer set-up and start-up do on the
// tick side (the set-up itself needs GL): the random generator seeded with
// `seed`, the starting values, the first SetUpNextBall and the lane oil. The
// title menu, ready for the first tick.
void ResetToFreshGame(uint32_t seed = 1);

// A ball in play as the release leaves it: the game screen, the ball let go
// and the walk done, at (x, y) and the hand's height, moving down the lane at
// `speed` with no sideways speed and no hook.
void StageBallInPlay(float x, float y, float speed);
