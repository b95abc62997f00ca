/*
 * Works out check marks, focus, radio groups and tab order from the template's kinds and flags,
 * with no window involved. The template is only read; once MakeDialogControls has built the state,
 * ClickControl is the one function here that changes it. A bad index gives -1 or an empty list,
 * which the other lookups accept, so calls can be chained without tests in between.
 */
#include "config/dialog_controls.h"

namespace {

int ControlCount(const DialogTemplate& layout) { return static_cast<int>(layout.controls.size()); }

bool InRange(const DialogTemplate& layout, int index) {
  return index >= 0 && index < ControlCount(layout);
}

}  // namespace

DialogControls MakeDialogControls(const DialogTemplate& layout) {
  DialogControls controls;
  // Only a pointer is kept, so the template must outlive this state.
  controls.layout = &layout;
  controls.checked.assign(layout.controls.size(), 0);
  return controls;
}

int FindControl(const DialogTemplate& layout, int id) {
  for (int i = 0; i < ControlCount(layout); ++i)
    if (layout.controls[i].id == id) return i;
  return -1;
}

std::vector<int> RadioGroupButtons(const DialogTemplate& layout, int firstIndex) {
  std::vector<int> buttons;
  if (!InRange(layout, firstIndex)) return buttons;
  for (int i = firstIndex; i < ControlCount(layout); ++i) {
    // The starting control may carry the mark itself, so only later marks end the group.
    if (i > firstIndex && (layout.controls[i].flags & kGroup)) break;
    if (layout.controls[i].kind == ControlKind::AutoRadioButton) buttons.push_back(i);
  }
  return buttons;
}

int RadioGroupStart(const DialogTemplate& layout, int index) {
  if (!InRange(layout, index) || layout.controls[index].kind != ControlKind::AutoRadioButton)
    return -1;
  while (index > 0 && !(layout.controls[index].flags & kGroup)) --index;
  return index;
}

bool TakesFocus(const DialogControl& control) {
  return control.kind != ControlKind::GroupBox && control.kind != ControlKind::CentredText;
}

bool IsPushButton(const DialogControl& control) {
  return control.kind == ControlKind::PushButton || control.kind == ControlKind::DefaultPushButton;
}

void ClickControl(DialogControls& controls, int index) {
  const DialogTemplate& layout = *controls.layout;
  if (!InRange(layout, index)) return;
  const DialogControl& control = layout.controls[index];
  if (control.kind == ControlKind::AutoCheckBox) controls.checked[index] = !controls.checked[index];
  if (control.kind == ControlKind::AutoRadioButton) {
    // Clears the clicked button too; the line after the loop then leaves exactly one checked.
    for (int button : RadioGroupButtons(layout, RadioGroupStart(layout, index)))
      controls.checked[button] = 0;
    controls.checked[index] = 1;
  }
  if (TakesFocus(control)) controls.focus = index;
}

int NextTabStop(const DialogTemplate& layout, int from, bool forward) {
  const int count = ControlCount(layout);
  if (count == 0) return -1;
  // Starts one step outside the range: going forward, -1 becomes count - 1 and the first step
  // wraps to 0.
  if (!InRange(layout, from)) from = forward ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    // Adding count keeps the index from going negative: with 26 controls, one step back from 0
    // gives -1, then 25. The last step tests `from` itself, so a lone tab stop finds itself.
    const int i = ((forward ? from + step : from - step) % count + count) % count;
    if ((layout.controls[i].flags & kTabStop) && TakesFocus(layout.controls[i])) return i;
  }
  return -1;
}

int NextInRadioGroup(const DialogTemplate& layout, int from, bool forward) {
  const std::vector<int> group = RadioGroupButtons(layout, RadioGroupStart(layout, from));
  const int size = static_cast<int>(group.size());
  // In a group of eight, forward from position 7 wraps to 0 and back from 0 wraps to 7.
  for (int i = 0; i < size; ++i)
    if (group[i] == from) return group[((forward ? i + 1 : i - 1) % size + size) % size];
  return from;
}

int DefaultButtonIndex(const DialogControls& controls) {
  const DialogTemplate& layout = *controls.layout;
  if (InRange(layout, controls.focus) && IsPushButton(layout.controls[controls.focus]))
    return controls.focus;
  for (int i = 0; i < ControlCount(layout); ++i)
    if (layout.controls[i].kind == ControlKind::DefaultPushButton) return i;
  return -1;
}
