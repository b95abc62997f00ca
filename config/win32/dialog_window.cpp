/*
 * Runs a ModalDialog in a native window: the dialog is started, its layout and icons are
 * converted, and an Events adapter carries window events to it as user actions. For painting,
 * Events wraps the native painter in a Painter and passes that to PaintDialog. Both adapters keep
 * plain references, so the dialog and the native painter must outlive them.
 */
#include "config/dialog_window.h"

#include "config/win32/native_layout.h"
#include "platform/win32/native_dialog.h"

namespace {

NativeIcon NativeIconOf(const IconImage* image) {
  // A null image, or one without width or pixels, gives an empty icon. Otherwise the icon is built
  // on a pointer to the image's own pixels, with no copy made here.
  if (!image || image->width <= 0 || image->rgba.empty()) return {};
  return {image->width, image->height, image->rgba.data()};
}

// PaintDialog's painter on the native window.
class Painter : public DialogPainter {
 public:
  explicit Painter(NativePainter& native) : native_(native) {}
  bool IsMinimised() const override { return native_.IsMinimised(); }
  int ClientWidth() const override { return native_.ClientWidth(); }
  int ClientHeight() const override { return native_.ClientHeight(); }
  int SystemIconWidth() const override { return native_.SystemIconWidth(); }
  int SystemIconHeight() const override { return native_.SystemIconHeight(); }
  void EraseIconBackground() override { native_.EraseIconBackground(); }
  void DrawIcon(const AppIcon& icon, int x, int y) override {
    native_.DrawIcon(NativeIconOf(&icon.big), x, y);
  }
  void DefaultPaint() override { native_.DefaultPaint(); }

 private:
  NativePainter& native_;
};

// The window's events, handed to the dialog as the user's actions.
class Events : public NativeDialogEvents {
 public:
  explicit Events(ModalDialog& dialog) : dialog_(dialog) {}
  void Clicked(int id) override { dialog_.Click(id); }
  void Cancelled() override { dialog_.PressEscape(); }
  bool IsChecked(int id) const override { return dialog_.IsChecked(id); }
  bool HasEnded(int* result) const override {
    // Written only once the dialog has ended; until then the caller's value stays untouched.
    if (dialog_.HasEnded()) *result = dialog_.Result();
    return dialog_.HasEnded();
  }
  void Paint(NativePainter& native) override {
    Painter painter(native);
    dialog_.PaintDialog(painter);
  }
  NativeIcon DragIcon() override {
    const AppIcon* icon = dialog_.DragIcon();
    return NativeIconOf(icon ? &icon->big : nullptr);
  }

 private:
  ModalDialog& dialog_;
};

}  // namespace

int RunModalDialog(ModalDialog& dialog) {
  dialog.Start();
  // Start may already end the dialog, and then no native window is opened.
  if (dialog.HasEnded()) return dialog.Result();
  const NativeDialogLayout layout = NativeLayoutOf(dialog.Layout());
  const AppIcon* big = dialog.BigIcon();
  const AppIcon* small = dialog.SmallIcon();
  Events events(dialog);
  RunNativeDialog(layout, NativeIconOf(big ? &big->big : nullptr),
                  NativeIconOf(small ? &small->small : nullptr), events);
  // If the native dialog returns while this one is still open, it is ended as cancelled before its
  // result is read.
  if (!dialog.HasEnded()) dialog.EndDialog(kIdCancel);
  return dialog.Result();
}
