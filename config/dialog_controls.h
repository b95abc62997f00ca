// The state of a dialog's controls and what clicks and keys do to it, apart
// from any window system: check marks, the focus, radio groups, tab order and
// the button Enter presses. Controls are addressed by template index.
#pragma once

#include <cstdint>
#include <vector>

#include "config/dialog_template.h"

struct DialogControls {
  const DialogTemplate* layout = nullptr;
  std::vector<uint8_t> checked;  // one per control; used by radio buttons and check boxes
  int focus = -1;                // template index of the focused control, -1 none
};

DialogControls MakeDialogControls(const DialogTemplate& layout);

// Template index of the first control with `id`, or -1.
int FindControl(const DialogTemplate& layout, int id);

// The radio buttons of the group that starts at `firstIndex`: every radio
// button from there up to, not including, the next group-marked control.
// Their position in the result is their index in the group.
std::vector<int> RadioGroupButtons(const DialogTemplate& layout, int firstIndex);

// The radio group a control belongs to, as the index of its group-marked
// first control (walking back from `index`), or -1 for controls that are not
// radio buttons.
int RadioGroupStart(const DialogTemplate& layout, int index);

bool TakesFocus(const DialogControl& control);
bool IsPushButton(const DialogControl& control);

// A click (or Space on the focused control): a check box toggles, a radio
// button checks itself and clears the rest of its group, and the control
// takes the focus.
void ClickControl(DialogControls& controls, int index);

// The next tab stop after `from` (or before it, going back), wrapping around;
// -1 when the template has none. `from` -1 starts at the ends.
int NextTabStop(const DialogTemplate& layout, int from, bool forward);

// The radio button an arrow key moves to from `from` within its group,
// wrapping; `from` itself when it is not a radio button.
int NextInRadioGroup(const DialogTemplate& layout, int from, bool forward);

// The push button that Enter presses and that is drawn as the default: the
// focused push button, else the template's default push button; -1 none.
int DefaultButtonIndex(const DialogControls& controls);
