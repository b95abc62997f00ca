// Which fields of two game states differ: the whole state, field by field
// from the state's own list, so a test can say exactly what may differ.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/shell/state/game_state.h"

// The names of the fields whose bytes differ (a pin array by its pins'
// fields, never by padding), in the state's order. The quit request is not
// compared.
std::vector<std::string> DifferingFields(const GameState& a, const GameState& b);

// DifferingFields without the names in `allowed`.
std::vector<std::string> DifferingFieldsBut(const GameState& a, const GameState& b,
                                            const std::set<std::string>& allowed);
