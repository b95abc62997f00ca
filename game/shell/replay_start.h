// The replays' part of start-up, once the lane oil is made and before the
// timer runs, since each step plays games on `game`: this build's simulation
// check value, the proofs of the high-score rows, and for `quorvex --replay
// FILE` the file's game, played through once without drawing to prove it
// sound, then started in the window. Main thread, no timer yet.
#pragma once

// The file the command line asked for; null for a normal run.
extern const char* replayFileToPlay;

// False, after a message box saying why, when replayFileToPlay cannot be
// played.
bool PrepareReplays();
