/*
 * Shows a ModalDialog in an FLTK window with one widget per template control, and runs events
 * until the dialog ends. Clicks and the keys handled here go to the dialog, which changes its own
 * state; ShowDialogState then copies that state into the widgets, overriding what the toolkit
 * toggled by itself. Widgets and controls are matched by position, so widgets_ must keep template
 * order. Painting also passes through the dialog, which receives a WindowPainter to draw with.
 */
#include "config/dialog_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>

#include <memory>
#include <vector>

#include "config/dialog_units.h"

namespace {

constexpr int kFontPixels = 10;  // the 8-point dialog font, see DialogBaseUnits
constexpr Fl_Font kFont = FL_HELVETICA;

// A push button; the default one carries the dark outer frame.
class PushButtonWidget : public Fl_Button {
 public:
  using Fl_Button::Fl_Button;
  // ShowDialogState sets this and requests the redraw.
  bool isDefault = false;

 protected:
  void draw() override {
    if (!isDefault) return Fl_Button::draw();
    // Draw the button one pixel in, then the frame around it.
    const int bx = x(), by = y(), bw = w(), bh = h();
    // The base class draws into the widget's own rectangle, so that is shrunk for the call and
    // then restored: a 75 by 22 button draws its face at 73 by 20.
    resize(bx + 1, by + 1, bw - 2, bh - 2);
    Fl_Button::draw();
    resize(bx, by, bw, bh);
    fl_color(FL_FOREGROUND_COLOR);
    fl_rect(bx, by, bw, bh);
  }
};

// A labelled, engraved frame; the label sits on the top line.
class GroupBoxWidget : public Fl_Widget {
 public:
  GroupBoxWidget(int x, int y, int w, int h, const char* text) : Fl_Widget(x, y, w, h, text) {}

 protected:
  void draw() override {
    fl_font(labelfont(), labelsize());
    const int textHeight = fl_height();
    const int lineY = y() + textHeight / 2;
    fl_draw_box(FL_ENGRAVED_FRAME, x(), lineY, w(), h() - textHeight / 2, color());
    const int textX = x() + 6;
    const int textWidth = static_cast<int>(fl_width(label())) + 4;
    // Fills the label's background over the frame line, so the line does not run through the text.
    fl_color(color());
    fl_rectf(textX, y(), textWidth, textHeight);
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    fl_draw(label(), textX + 2, y() + textHeight - fl_descent());
  }
};

// The image refers to the icon's pixels without copying them, so the icon must outlive it. The
// caller owns the result, which is null for an icon without pixels.
Fl_RGB_Image* MakeToolkitImage(const IconImage& icon) {
  if (icon.width <= 0 || icon.rgba.empty()) return nullptr;
  return new Fl_RGB_Image(icon.rgba.data(), icon.width, icon.height, 4);
}

class DialogWindow;

// What PaintDialog draws with on this window.
class WindowPainter : public DialogPainter {
 public:
  explicit WindowPainter(DialogWindow& window) : window_(window) {}
  bool IsMinimised() const override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  int SystemIconWidth() const override { return 32; }
  int SystemIconHeight() const override { return 32; }
  void EraseIconBackground() override;
  void DrawIcon(const AppIcon& icon, int x, int y) override;
  void DefaultPaint() override;

 private:
  DialogWindow& window_;
};

// Holds a reference to the dialog without owning it, so the dialog must outlive the window.
class DialogWindow : public Fl_Double_Window {
 public:
  explicit DialogWindow(ModalDialog& dialog);

  void DrawDefault() { Fl_Double_Window::draw(); }
  // After anything the dialog did: the controls show its state, or the
  // window goes when it has ended.
  void ShowDialogState();

 protected:
  int handle(int event) override;
  void draw() override {
    WindowPainter painter(*this);
    dialog_.PaintDialog(painter);
  }

 private:
  void AddControl(const DialogControl& control);
  void SetWindowIcons();
  void TakeFocusFromToolkit();
  bool HandleKey(int key);
  static void ControlClicked(Fl_Widget* widget, void* data);
  static void CloseBoxPressed(Fl_Widget* widget, void* data);

  ModalDialog& dialog_;
  std::vector<Fl_Widget*> widgets_;  // one per control, template order; owned by the window
  std::vector<std::unique_ptr<Fl_RGB_Image>> icons_;
};

DialogWindow::DialogWindow(ModalDialog& dialog)
    : Fl_Double_Window(DialogUnitsToPixelsX(dialog.Layout().width, {}),
                       DialogUnitsToPixelsY(dialog.Layout().height, {}), dialog.Layout().caption),
      dialog_(dialog) {
  // Widgets created between begin and end become children of this window, which deletes them when
  // it is destroyed.
  begin();
  for (const DialogControl& control : dialog.Layout().controls) AddControl(control);
  end();
  // Equal minimum and maximum sizes fix the window's size, as the controls are laid out only once.
  size_range(w(), h(), w(), h());
  position((Fl::w() - w()) / 2, (Fl::h() - h()) / 2);
  xclass(dialog.Layout().caption);  // groups its taskbar entry under its own name
  callback(CloseBoxPressed, this);
  SetWindowIcons();
  ShowDialogState();
}

// The widgets keep the template's text pointers instead of copying the strings, so the texts must
// live as long as the window.
void DialogWindow::AddControl(const DialogControl& control) {
  const PixelRect r = ControlRectInPixels(control, {});
  Fl_Widget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::DefaultPushButton:
    case ControlKind::PushButton:
      widget = new PushButtonWidget(r.x, r.y, r.width, r.height, control.text);
      break;
    case ControlKind::AutoRadioButton:
    case ControlKind::AutoCheckBox: {
      // The dialog decides what a click checks; the toolkit only reports it.
      Fl_Button* button =
          control.kind == ControlKind::AutoRadioButton
              ? static_cast<Fl_Button*>(new Fl_Round_Button(r.x, r.y, r.width, r.height, control.text))
              : new Fl_Check_Button(r.x, r.y, r.width, r.height, control.text);
      // The toolkit's radio type would clear the other radio buttons under the same parent, and
      // all the groups share this window: choosing "32" would also clear "640x480".
      button->type(FL_TOGGLE_BUTTON);
      button->down_box(control.kind == ControlKind::AutoRadioButton ? FL_ROUND_DOWN_BOX
                                                                    : FL_DOWN_BOX);
      widget = button;
      break;
    }
    case ControlKind::GroupBox:
      widget = new GroupBoxWidget(r.x, r.y, r.width, r.height, control.text);
      break;
    case ControlKind::CentredText:
      widget = new Fl_Box(FL_NO_BOX, r.x, r.y, r.width, r.height, control.text);
      widget->align(FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
      break;
  }
  widget->labelfont(kFont);
  widget->labelsize(kFontPixels);
  widget->visible_focus(TakesFocus(control));
  if (TakesFocus(control)) widget->callback(ControlClicked, this);
  widgets_.push_back(widget);
}

void DialogWindow::SetWindowIcons() {
  const AppIcon* big = dialog_.BigIcon();
  const AppIcon* small = dialog_.SmallIcon();
  const Fl_RGB_Image* images[2] = {};
  int count = 0;
  // Missing or empty icons are skipped, so the images passed on are packed from the start of the
  // array.
  for (const IconImage* icon : {big ? &big->big : nullptr, small ? &small->small : nullptr}) {
    Fl_RGB_Image* image = icon ? MakeToolkitImage(*icon) : nullptr;
    if (!image) continue;
    icons_.emplace_back(image);
    images[count++] = image;
  }
  if (count > 0) icons(images, count);
}

void DialogWindow::ShowDialogState() {
  const DialogControls& controls = dialog_.Controls();
  const int defaultButton = DefaultButtonIndex(controls);
  for (size_t i = 0; i < widgets_.size(); ++i) {
    const DialogControl& control = dialog_.Layout().controls[i];
    // Setting a value does not run the widget's callback, so this cannot lead back into
    // ControlClicked.
    if (control.kind == ControlKind::AutoRadioButton || control.kind == ControlKind::AutoCheckBox)
      static_cast<Fl_Button*>(widgets_[i])->value(controls.checked[i]);
    if (IsPushButton(control)) {
      auto* button = static_cast<PushButtonWidget*>(widgets_[i]);
      if (button->isDefault != (static_cast<int>(i) == defaultButton)) {
        button->isDefault = static_cast<int>(i) == defaultButton;
        button->redraw();
      }
    }
  }
  // The focus can be handed over only once the window is shown; a focus of -1 leaves the toolkit's
  // choice in place.
  if (controls.focus >= 0 && Fl::focus() != widgets_[controls.focus] && shown())
    widgets_[controls.focus]->take_focus();
  if (dialog_.HasEnded()) hide();
}

// The toolkit can move the focus on its own. Tab, Enter and the arrows act from the dialog's
// focus, so it must be brought up to date before a key is handled.
void DialogWindow::TakeFocusFromToolkit() {
  for (size_t i = 0; i < widgets_.size(); ++i)
    if (Fl::focus() == widgets_[i]) dialog_.SetFocus(dialog_.Layout().controls[i].id);
}

// Returns true for a key the dialog takes, even if it changed nothing. Space is left to the
// toolkit, which presses the focused button and so arrives at ControlClicked.
bool DialogWindow::HandleKey(int key) {
  const bool shift = Fl::event_state() & FL_SHIFT;
  switch (key) {
    case FL_Tab:
      dialog_.PressTab(!shift);
      return true;
    case FL_Enter:
    case FL_KP_Enter:
      dialog_.PressEnter();
      return true;
    case FL_Escape:
      dialog_.PressEscape();
      return true;
    case FL_Up:
    case FL_Left:
      dialog_.PressArrow(false);
      return true;
    case FL_Down:
    case FL_Right:
      dialog_.PressArrow(true);
      return true;
    default:
      return false;
  }
}

int DialogWindow::handle(int event) {
  // FLTK offers a key again as a shortcut when no widget took the key press, so both events are
  // handled. Returning 1 stops the toolkit from also moving the focus or closing the window on
  // Escape.
  if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
    TakeFocusFromToolkit();
    if (HandleKey(Fl::event_key())) {
      ShowDialogState();
      return 1;
    }
  }
  return Fl_Double_Window::handle(event);
}

// The refresh at the end matters even when the dialog's state is unchanged: clicking a checked
// radio button makes the toolkit turn it off, the dialog still holds 1, and ShowDialogState turns
// it on again.
void DialogWindow::ControlClicked(Fl_Widget* widget, void* data) {
  auto* window = static_cast<DialogWindow*>(data);
  for (size_t i = 0; i < window->widgets_.size(); ++i)
    if (window->widgets_[i] == widget) window->dialog_.Click(window->dialog_.Layout().controls[i].id);
  window->ShowDialogState();
}

// Replaces the toolkit's default of hiding the window; it goes only when ShowDialogState finds the
// dialog ended.
void DialogWindow::CloseBoxPressed(Fl_Widget*, void* data) {
  auto* window = static_cast<DialogWindow*>(data);
  window->dialog_.PressCloseBox();
  window->ShowDialogState();
}

bool WindowPainter::IsMinimised() const { return !window_.visible(); }
int WindowPainter::ClientWidth() const { return window_.w(); }
int WindowPainter::ClientHeight() const { return window_.h(); }

void WindowPainter::EraseIconBackground() {
  fl_color(window_.color());
  fl_rectf(0, 0, window_.w(), window_.h());
}

void WindowPainter::DrawIcon(const AppIcon& icon, int x, int y) {
  std::unique_ptr<Fl_RGB_Image> image(MakeToolkitImage(icon.big));
  if (image) image->draw(x, y);
}

void WindowPainter::DefaultPaint() { window_.DrawDefault(); }

}  // namespace

int RunModalDialog(ModalDialog& dialog) {
  // Runs before the window is built, so the widgets start from loaded values and a dialog that
  // ends during Start never shows a window.
  dialog.Start();
  if (dialog.HasEnded()) return dialog.Result();
  DialogWindow window(dialog);
  window.show();
  // The constructor's call came before the window was shown and could not pass on the focus, so
  // the state is applied again.
  window.ShowDialogState();
  while (!dialog.HasEnded() && window.shown()) Fl::wait();
  // The loop also stops when the window has gone while the dialog is still open.
  if (!dialog.HasEnded()) dialog.EndDialog(kIdCancel);
  return dialog.Result();
}
