// The timer's callback: one period of the program under gameMutex
// (RunProgramPeriod): one program tick or, while fast-forward applies, a run
// of them (game/menus/fast_forward.h), each the game's tick, recorded, or a
// replay's; then the key releases that waited for a period to see their
// press (game/shell/key_taps.h).
#pragma once

void SimTimerTick();
