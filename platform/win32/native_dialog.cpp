/*
 * Runs a modal dialog from an in-memory template and relays its messages to the caller's event
 * object. RunNativeDialog keeps the state of the run on its stack, and the dialog procedure finds
 * it again through the window's DWLP_USER slot. After each click or cancel the check marks are set
 * from the caller's answers, and the dialog ends once the caller says so. Icons are made from RGBA
 * pixels and destroyed after the modal call returns.
 */
#include "platform/win32/native_dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <map>

namespace {

// A 32-bit icon from RGBA pixels: the colour in a top-down DIB section, the
// transparency in its alpha, the mask all opaque for systems that ignore it.
HICON MakeIcon(const NativeIcon& icon) {
  if (icon.width <= 0 || icon.height <= 0 || !icon.rgba) return nullptr;
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = icon.width;
  // A negative height makes the bitmap top-down, matching the row order of the source pixels.
  header.bV5Height = -icon.height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                    &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!colour || !bits) return nullptr;
  auto* out = static_cast<uint8_t*>(bits);
  const size_t pixels = static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height);
  for (size_t i = 0; i < pixels; ++i) {
    // The masks above put blue in the lowest byte, so red and blue change places: source bytes 10
    // 20 30 FF are stored as 30 20 10 FF.
    out[4 * i] = icon.rgba[4 * i + 2];
    out[4 * i + 1] = icon.rgba[4 * i + 1];
    out[4 * i + 2] = icon.rgba[4 * i];
    out[4 * i + 3] = icon.rgba[4 * i + 3];
  }
  HBITMAP mask = CreateBitmap(icon.width, icon.height, 1, 1, nullptr);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = colour;
  info.hbmMask = mask;
  HICON made = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they are deleted here whether or not it succeeded.
  DeleteObject(colour);
  DeleteObject(mask);
  return made;
}

// One dialog's state, shared by the dialog procedure and the painters. The pointers are borrowed
// and must outlive the modal call.
struct DialogRun {
  const NativeDialogLayout* layout = nullptr;
  NativeDialogEvents* events = nullptr;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  // Keyed by pixel address, so pixels must stay in place and unchanged while the dialog runs; a
  // changed picture at the same address would still show the old icon.
  std::map<const uint8_t*, HICON> drawnIcons;  // icons the dialog painted, by pixels
};

// Paints only on demand: the first drawing call begins the paint and the destructor ends it. If
// nothing was drawn, the update region is untouched and the system can still do its own painting.
class WindowPainter : public NativePainter {
 public:
  WindowPainter(HWND window, DialogRun& run) : window_(window), run_(run) {}
  ~WindowPainter() override {
    if (dc_) EndPaint(window_, &paint_);
  }
  bool Painted() const { return dc_ != nullptr; }

  bool IsMinimised() const override { return IsIconic(window_) != 0; }
  int ClientWidth() const override { return Client().right; }
  int ClientHeight() const override { return Client().bottom; }
  int SystemIconWidth() const override { return GetSystemMetrics(SM_CXICON); }
  int SystemIconHeight() const override { return GetSystemMetrics(SM_CYICON); }
  void EraseIconBackground() override {
    SendMessageW(window_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(Dc()), 0);
  }
  void DrawIcon(const NativeIcon& icon, int x, int y) override {
    HICON& made = run_.drawnIcons[icon.rgba];
    // A failed icon stays null in the map, so the next paint tries again.
    if (!made) made = MakeIcon(icon);
    if (made) ::DrawIcon(Dc(), x, y, made);
  }
  void DefaultPaint() override {}  // returning FALSE from the dialog procedure does it

 private:
  RECT Client() const {
    RECT r{};
    GetClientRect(window_, &r);
    return r;
  }
  HDC Dc() {
    // BeginPaint validates the update region, so calling it any earlier would leave the system's
    // default painting with nothing to do.
    if (!dc_) dc_ = BeginPaint(window_, &paint_);
    return dc_;
  }

  HWND window_;
  DialogRun& run_;
  PAINTSTRUCT paint_{};
  HDC dc_ = nullptr;
};

// Every check box and radio button from the caller's state; the end, once it
// has come.
void ShowState(HWND window, DialogRun& run) {
  for (const NativeControl& control : run.layout->controls) {
    if (control.kind != NativeControlKind::AutoRadioButton &&
        control.kind != NativeControlKind::AutoCheckBox)
      continue;
    // Automatic buttons change their own mark when clicked; setting it again here makes the
    // caller's state win.
    CheckDlgButton(window, control.id, run.events->IsChecked(control.id) ? BST_CHECKED : BST_UNCHECKED);
  }
  int result = 0;
  // EndDialog only marks the dialog for closing; the window goes after the dialog procedure has
  // returned.
  if (run.events->HasEnded(&result)) EndDialog(window, result);
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG stores the pointer. Windows sends some messages before that, hence
  // the null checks in the other cases.
  auto* run = reinterpret_cast<DialogRun*>(GetWindowLongPtrW(window, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      run = reinterpret_cast<DialogRun*>(lParam);
      SetWindowLongPtrW(window, DWLP_USER, lParam);
      if (run->bigIcon) SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(run->bigIcon));
      if (run->smallIcon)
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(run->smallIcon));
      ShowState(window, *run);
      return TRUE;  // the system focuses the first tab stop
    case WM_COMMAND: {
      if (!run) return FALSE;
      const int id = LOWORD(wParam);
      // Tested by id before the notification code, so that Cancel, Escape and the close box reach
      // Cancelled and not Clicked.
      if (id == IDCANCEL) {
        run->events->Cancelled();
      } else if (HIWORD(wParam) == BN_CLICKED) {
        run->events->Clicked(id);
      } else {
        return FALSE;
      }
      ShowState(window, *run);
      return TRUE;
    }
    case WM_PAINT: {
      if (!run) return FALSE;
      WindowPainter painter(window, *run);
      run->events->Paint(painter);
      // FALSE hands the message to the system's own painting. The painter is destroyed after this
      // value is computed, which ends a paint that was begun.
      return painter.Painted() ? TRUE : FALSE;
    }
    case WM_QUERYDRAGICON: {
      if (!run) return FALSE;
      const NativeIcon icon = run->events->DragIcon();
      HICON& made = run->drawnIcons[icon.rgba];
      if (!made) made = MakeIcon(icon);
      // WM_QUERYDRAGICON is one of the few messages whose answer a dialog procedure returns
      // directly, not through DWLP_MSGRESULT.
      return reinterpret_cast<INT_PTR>(made);
    }
    default:
      return FALSE;
  }
}

}  // namespace

int RunNativeDialog(const NativeDialogLayout& layout, const NativeIcon& bigIcon,
                    const NativeIcon& smallIcon, NativeDialogEvents& events) {
  const std::vector<uint8_t> bytes = BuildDialogTemplate(layout);
  // The template must be DWORD-aligned: copy it into words.
  std::vector<DWORD> aligned((bytes.size() + 3) / 4);
  // The word count was rounded up so the last partial word fits: 10 bytes take 3 words, with 2
  // zero bytes to spare.
  std::copy(bytes.begin(), bytes.end(), reinterpret_cast<uint8_t*>(aligned.data()));
  DialogRun run;
  run.layout = &layout;
  run.events = &events;
  run.bigIcon = MakeIcon(bigIcon);
  run.smallIcon = MakeIcon(smallIcon);
  const INT_PTR result = DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(aligned.data()), nullptr,
      DialogProc, reinterpret_cast<LPARAM>(&run));
  // WM_SETICON does not take ownership, so the icons are destroyed here, once the window that used
  // them is gone.
  if (run.bigIcon) DestroyIcon(run.bigIcon);
  if (run.smallIcon) DestroyIcon(run.smallIcon);
  for (auto& [pixels, icon] : run.drawnIcons)
    if (icon) DestroyIcon(icon);
  return static_cast<int>(result);
}

void PrepareNativeDialogs() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
}

void RunNativeMessageLoop() {
  MSG message;
  // GetMessageW gives 0 for a quit message and -1 for an error; testing for more than 0 ends the
  // loop on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
