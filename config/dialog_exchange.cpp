/*
 * Copies check boxes and radio groups between a dialog's variables and its check marks; the
 * direction in DataExchange decides which side is written. An unknown check box id changes neither
 * side, whereas saving an unknown radio group sets its index to -1.
 */
#include "config/dialog_exchange.h"

#include <vector>

void ExchangeCheckBox(DataExchange& exchange, int id, int32_t& value) {
  const int index = FindControl(*exchange.controls.layout, id);
  if (index < 0) return;
  uint8_t& checked = exchange.controls.checked[index];
  if (exchange.direction == ExchangeDirection::Load)
    checked = value != 0;
  else
    value = checked ? 1 : 0;
}

void ExchangeRadioGroup(DataExchange& exchange, int firstId, int32_t& index) {
  const DialogTemplate& layout = *exchange.controls.layout;
  const std::vector<int> buttons = RadioGroupButtons(layout, FindControl(layout, firstId));
  const int count = static_cast<int>(buttons.size());
  if (exchange.direction == ExchangeDirection::Load) {
    for (int i = 0; i < count; ++i) exchange.controls.checked[buttons[i]] = i == index;
    return;
  }
  index = -1;
  for (int i = 0; i < count && index < 0; ++i)
    if (exchange.controls.checked[buttons[i]]) index = i;
}
