// A modal dialog built from a template: it owns the controls' state, turns
// the user's clicks and keys into its handlers, and ends with a result. No
// window system appears here; a window layer (dialog_window.h) shows it and
// forwards the user's actions, and tests drive it directly.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "config/app_icon.h"
#include "config/dialog_controls.h"
#include "config/dialog_exchange.h"
#include "config/dialog_template.h"

// What a dialog may draw with when it paints itself.
class DialogPainter {
 public:
  virtual ~DialogPainter() = default;
  virtual bool IsMinimised() const = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual int SystemIconWidth() const = 0;
  virtual int SystemIconHeight() const = 0;
  virtual void EraseIconBackground() = 0;
  virtual void DrawIcon(const AppIcon& icon, int x, int y) = 0;
  virtual void DefaultPaint() = 0;  // the controls on the dialog background
};

class ModalDialog {
 public:
  explicit ModalDialog(const DialogTemplate& layout);
  virtual ~ModalDialog() = default;
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  const DialogTemplate& Layout() const { return layout_; }
  const DialogControls& Controls() const { return controls_; }
  bool IsChecked(int id) const;

  // Once, before the dialog is shown: runs the initialisation handler and, when
  // it returns true, gives the focus to the first tab stop.
  void Start();

  // The user's actions, as the window layer reports them.
  void Click(int id);       // a click on a control, or Space on it
  void PressEnter();        // presses the default button
  void PressEscape();       // cancels
  void PressCloseBox();     // cancels
  void PressTab(bool forward);
  void PressArrow(bool forward);  // moves and checks within a radio group
  void SetFocus(int id);

  bool HasEnded() const { return ended_; }
  int Result() const { return result_; }
  void EndDialog(int result);

  // Members to controls (Load) or back (Save) through the exchange handler.
  void UpdateData(ExchangeDirection direction);

  const AppIcon* BigIcon() const { return bigIcon_; }
  const AppIcon* SmallIcon() const { return smallIcon_; }
  void SetIcon(const AppIcon* icon, bool big);

  void PaintDialog(DialogPainter& painter) { Paint(painter); }
  const AppIcon* DragIcon() { return QueryDragIcon(); }

 protected:
  // Handlers a dialog overrides; the defaults are plain dialog behaviour.
  virtual void ExchangeData(DataExchange&) {}
  virtual bool InitDialog();  // loads the members; true: focus the first tab stop
  virtual void Accept();      // the OK button: save the members, end with OK
  virtual void Cancel();      // Cancel, Escape, the close box: end with Cancel
  virtual void Paint(DialogPainter& painter) { painter.DefaultPaint(); }
  virtual const AppIcon* QueryDragIcon() { return nullptr; }

  // The command a push button other than OK and Cancel runs.
  void OnCommand(int id, std::function<void()> handler);

 private:
  void Press(int id);

  const DialogTemplate& layout_;
  DialogControls controls_;
  std::vector<std::pair<int, std::function<void()>>> commands_;
  const AppIcon* bigIcon_ = nullptr;
  const AppIcon* smallIcon_ = nullptr;
  bool ended_ = false;
  int result_ = 0;
};
