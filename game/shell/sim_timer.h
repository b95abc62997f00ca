// The timer's callback: one tick of the game under gameMutex.
#pragma once

void SimTimerTick();
