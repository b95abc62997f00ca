// The timer's callback: one period of the program under gameMutex
// (RunProgramPeriod): one program tick or, while fast-forward applies, a run
// of them (game/menus/fast_forward.h), each the game's tick, recorded, or a
// replay's.
#pragma once

void SimTimerTick();
