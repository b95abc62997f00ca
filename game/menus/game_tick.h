// One tick of the whole program (1 ms of game time): the current screen's
// step, then input and the screen flow, in a fixed order; around them the
// hints watch the input and pick what the frame shows, writing nothing else.
// Reads no clock; the caller holds gameMutex.
#pragma once

// The timer thread's callback, every millisecond; tests and tools call it directly. Consumes
// the pending mouse motion (not during a throw) and the clicks, acted on or not.
void GameTick();
