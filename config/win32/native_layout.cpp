/*
 * Copies a dialog template into its native form, keeping the order of the controls and translating
 * each control's kind and flag bits.
 */
#include "config/win32/native_layout.h"

namespace {

NativeControlKind KindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::DefaultPushButton: return NativeControlKind::DefaultPushButton;
    case ControlKind::PushButton: return NativeControlKind::PushButton;
    case ControlKind::GroupBox: return NativeControlKind::GroupBox;
    case ControlKind::AutoRadioButton: return NativeControlKind::AutoRadioButton;
    case ControlKind::AutoCheckBox: return NativeControlKind::AutoCheckBox;
    case ControlKind::CentredText: return NativeControlKind::CentredText;
  }
  // Reached only by a value outside the kinds listed above, which then becomes a plain push
  // button.
  return NativeControlKind::PushButton;
}

}  // namespace

NativeDialogLayout NativeLayoutOf(const DialogTemplate& layout) {
  NativeDialogLayout native;
  native.caption = layout.caption;
  native.width = layout.width;
  native.height = layout.height;
  native.fontFace = layout.fontFace;
  native.fontPoints = layout.fontPoints;
  for (const DialogControl& control : layout.controls) {
    NativeControl item;
    item.id = control.id;
    item.kind = KindOf(control.kind);
    // Null text becomes an empty string.
    item.text = control.text ? control.text : "";
    item.x = control.x;
    item.y = control.y;
    item.width = control.width;
    item.height = control.height;
    // Each bit is masked on its own, so a control may have both flags, either or neither.
    item.group = (control.flags & kGroup) != 0;
    item.tabStop = (control.flags & kTabStop) != 0;
    native.controls.push_back(item);
  }
  return native;
}
