// The options screen: pin style and lane detail, cycled over 0..3.
#pragma once

#include <cstdint>

extern const char* const pinStyleNames[4];
extern const char* const laneDetailNames[4];

// The name of value in a four-entry table; "?" for a value outside 0..3.
const char* OptionName(const char* const names[4], int16_t value);

// Standard pins on an Ultimate lane.
void ResetOptions();

// Change the value of the highlighted row (optionsRow 0 or 1); row 2 has none.
void NextOptionValue();
void PreviousOptionValue();
