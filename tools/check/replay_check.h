// quorvex-check --replay: a replay file read, its game played again without
// drawing, and what it came to printed.
#pragma once

// Prints the file's record, each ball as the game scored it, the frame totals,
// and last "score N"; returns 0. For a file that is refused, one line saying
// why and 1: nothing of a game that does not play out is printed as valid.
int CheckReplay(const char* path);
