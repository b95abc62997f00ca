// GameState values by name, for the capture script's dump, set and wait-until.
// Names are the fields' own (screenMode, ballX, ballMarks); an array gives all
// its elements, NAME[i] one of them; pins.FIELD gives that field of all ten
// pins and pins[i].FIELD one pin's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text of the named value (arrays as comma-separated elements); nullopt for
// an unknown name or an index out of range.
std::optional<std::string> FormatStateValue(std::string_view name);

// One scalar or element as a number, for comparisons.
std::optional<double> ReadStateNumber(std::string_view name);

// Writes one scalar or element; false for an unknown name, an index out of
// range, a whole array or text that is not a number.
bool WriteStateValue(std::string_view name, std::string_view value);
