// The timer's callback: one period of the game under gameMutex, one tick or,
// while fast-forward applies, a run of them (game/menus/fast_forward.h).
#pragma once

void SimTimerTick();
