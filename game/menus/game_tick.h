// One tick of the whole program (1 ms of game time): the current screen's
// step, then input and the screen flow, in a fixed order. Reads no clock; the
// caller holds gameMutex.
#pragma once

void GameTick();
