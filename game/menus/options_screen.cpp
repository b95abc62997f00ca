/*
 * Steps the option picked by optionsRow through 0..3, wrapping at both ends, and turns values into
 * names. A row without a value yields null, which both steppers check before they write.
 */
#include "game/menus/options_screen.h"

#include "game/shell/state/game_state.h"

const char* const pinStyleNames[4] = {"Woodgrain", "Standard", "Lotto", "Night Glow"};
const char* const laneDetailNames[4] = {"Low", "Medium", "High", "Ultimate"};

const char* OptionName(const char* const names[4], int16_t value) {
  return value >= 0 && value < 4 ? names[value] : "?";
}

void ResetOptions() {
  game.pinStyle = 1;
  game.laneDetail = 3;
}

namespace {

int16_t* HighlightedOption() {
  if (game.optionsRow == 0) return &game.pinStyle;
  if (game.optionsRow == 1) return &game.laneDetail;
  return nullptr;
}

}  // namespace

void NextOptionValue() {
  int16_t* value = HighlightedOption();
  if (!value) return;
  *value = static_cast<int16_t>(*value + 1);
  // A step up from 3 gives 4, which wraps to 0.
  if (*value > 3) *value = 0;
}

void PreviousOptionValue() {
  int16_t* value = HighlightedOption();
  if (!value) return;
  *value = static_cast<int16_t>(*value - 1);
  if (*value < 0) *value = 3;
}
