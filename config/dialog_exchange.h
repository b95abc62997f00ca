// Moving values between a dialog's members and its controls, in either
// direction, so one list of exchanges serves both loading and saving.
#pragma once

#include <cstdint>

#include "config/dialog_controls.h"

enum class ExchangeDirection { Load, Save };

struct DataExchange {
  DialogControls& controls;
  ExchangeDirection direction;
};

// Load: the box is checked when `value` is not 0 (a two-state box has no
// third state to show). Save: `value` becomes 1 or 0.
void ExchangeCheckBox(DataExchange& exchange, int id, int32_t& value);

// The radio group whose first button has `firstId`. Load: checks the button
// whose index in the group equals `index` and clears the others, so no button
// is checked when the index matches none. Save: `index` becomes the index of
// the first checked button, -1 when none is.
void ExchangeRadioGroup(DataExchange& exchange, int firstId, int32_t& index);
