// The simulation's check value: whether a replay made by one build plays the
// same game in another. It digests the game's field list and the state one
// fixed game reaches from a fixed seed (a ball walked, aimed and bowled into
// the pins, partly in slow motion, scored and swept), so a build that changes
// a field, a constant or a step of the simulation gets another value, and
// refuses the replays of the old one rather than play them wrongly.
#pragma once

#include <cstdint>

// The first call plays that game on `game` (the state found there is parked
// and put back, the sound cues are silent): make it where nothing else ticks,
// at start-up before the timer runs, or in a tool or a test. Later calls
// return the same value.
uint64_t SimulationCheckValue();
