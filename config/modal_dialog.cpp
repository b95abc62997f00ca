/*
 * Keeps a dialog's control state and turns clicks and keys into changes to it, without calling the
 * toolkit. Clicked push buttons and Enter meet in Press, which calls the virtual Accept or Cancel,
 * or a handler added through OnCommand. Start must come before any input, since it loads the
 * controls. EndDialog only records the result; the loop running the dialog has to check HasEnded.
 */
#include "config/modal_dialog.h"

ModalDialog::ModalDialog(const DialogTemplate& layout)
    : layout_(layout), controls_(MakeDialogControls(layout)) {}

bool ModalDialog::IsChecked(int id) const {
  const int index = FindControl(layout_, id);
  return index >= 0 && controls_.checked[index];
}

void ModalDialog::Start() {
  // When InitDialog returns false, the focus stays where it left it.
  if (InitDialog()) controls_.focus = NextTabStop(layout_, -1, true);
}

void ModalDialog::Click(int id) {
  if (ended_) return;
  const int index = FindControl(layout_, id);
  if (index < 0) return;
  // The button takes the focus before its handler runs.
  ClickControl(controls_, index);
  if (IsPushButton(layout_.controls[index])) Press(id);
}

void ModalDialog::PressEnter() {
  if (ended_) return;
  const int index = DefaultButtonIndex(controls_);
  if (index >= 0) Press(layout_.controls[index].id);
}

void ModalDialog::PressEscape() {
  if (!ended_) Cancel();
}

void ModalDialog::PressCloseBox() {
  if (!ended_) Cancel();
}

void ModalDialog::PressTab(bool forward) {
  const int next = NextTabStop(layout_, controls_.focus, forward);
  if (next >= 0) controls_.focus = next;
}

void ModalDialog::PressArrow(bool forward) {
  const int next = NextInRadioGroup(layout_, controls_.focus, forward);
  // A click rather than a plain focus change, so an arrow key also checks the button it reaches.
  if (next != controls_.focus) ClickControl(controls_, next);
}

void ModalDialog::SetFocus(int id) {
  const int index = FindControl(layout_, id);
  if (index >= 0 && TakesFocus(layout_.controls[index])) controls_.focus = index;
}

void ModalDialog::EndDialog(int result) {
  ended_ = true;
  result_ = result;
}

void ModalDialog::UpdateData(ExchangeDirection direction) {
  DataExchange exchange{controls_, direction};
  ExchangeData(exchange);
}

void ModalDialog::SetIcon(const AppIcon* icon, bool big) { (big ? bigIcon_ : smallIcon_) = icon; }

bool ModalDialog::InitDialog() {
  UpdateData(ExchangeDirection::Load);
  return true;
}

void ModalDialog::Accept() {
  // Saves first, so the members are current once the dialog counts as ended.
  UpdateData(ExchangeDirection::Save);
  EndDialog(kIdOk);
}

void ModalDialog::Cancel() { EndDialog(kIdCancel); }

void ModalDialog::OnCommand(int id, std::function<void()> handler) {
  commands_.emplace_back(id, std::move(handler));
}

void ModalDialog::Press(int id) {
  // These two ids are tested first, so a handler registered for either is never reached; for a
  // repeated id the earliest handler wins.
  if (id == kIdOk) return Accept();
  if (id == kIdCancel) return Cancel();
  for (auto& [commandId, handler] : commands_)
    if (commandId == id) return handler();
}
