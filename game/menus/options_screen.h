// The options screen: pin style and lane detail, cycled over 0..3. Tick side;
// the values last the whole run and the in-game frame reads them.
#pragma once

#include <cstdint>

// The option texts by value, as the options screen prints them.
extern const char* const pinStyleNames[4];
extern const char* const laneDetailNames[4];

// The name of value in a four-entry table; "?" for a value outside 0..3.
const char* OptionName(const char* const names[4], int16_t value);

// Standard pins on an Ultimate lane (pinStyle, laneDetail). SetStartingValues.
void ResetOptions();

// Change the value of the highlighted row (optionsRow 0 or 1); row 2 has none.
// Right and Left on the options screen, and confirm (the next value).
void NextOptionValue();
void PreviousOptionValue();
