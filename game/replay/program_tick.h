// One tick of the whole program: the game's tick, recorded, or one tick of
// the replay playing. The timer's callback and the capture runner both run
// these, a period at a time, never GameTick themselves, so a game is recorded
// and replayed the same way wherever it runs. The caller holds gameMutex.
#pragma once

// R on the game screen, once the score sheet has slid in for the next ball,
// replays the last ball (StartLastBallReplay); any other tick is GameTick
// with its input recorded (game_recorder.h). Reads no clock, touches no disk.
void RunProgramTick();

// One period of the timer: RunProgramTick, more of them while fast-forward
// applies (game/menus/fast_forward.h). Returns the ticks run.
int RunProgramPeriod();

// Forgets the recording, the playback and the keys kept back (tests, tools).
void ResetProgramTick();
