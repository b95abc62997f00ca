// A modal dialog of Windows' own controls, made at run time from a list of
// controls laid out in dialog units: an extended dialog template built in
// memory (DLGTEMPLATEEX and its items) and shown with DialogBoxIndirectParamW.
// Windows lays it out in the very units the list uses, from the list's font.
//
// The caller owns what the controls mean. Every click, key press and close
// reaches it as an event; after each, every check box and radio button is set
// from the caller's answer, and the dialog closes once the caller has ended.
// Tab, the arrow keys within a group and Enter are the system's own dialog
// keys; an arrow that moves onto an automatic radio button clicks it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class NativeControlKind {
  DefaultPushButton,
  PushButton,
  GroupBox,
  AutoRadioButton,
  AutoCheckBox,
  CentredText,
};

struct NativeControl {
  int id = 0;  // -1: a control nobody addresses
  NativeControlKind kind = NativeControlKind::PushButton;
  std::string text;  // UTF-8
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  bool group = false;    // first control of a group
  bool tabStop = false;  // reached with Tab
};

struct NativeDialogLayout {
  std::string caption;  // UTF-8
  int width = 0, height = 0;  // client area, dialog units
  std::string fontFace;
  int fontPoints = 8;
  std::vector<NativeControl> controls;  // template (tab) order
};

// RGBA pixels, top row first; empty when width is 0.
struct NativeIcon {
  int width = 0;
  int height = 0;
  const uint8_t* rgba = nullptr;
};

// What a dialog draws with when it paints itself.
class NativePainter {
 public:
  virtual ~NativePainter() = default;
  virtual bool IsMinimised() const = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual int SystemIconWidth() const = 0;
  virtual int SystemIconHeight() const = 0;
  virtual void EraseIconBackground() = 0;
  virtual void DrawIcon(const NativeIcon& icon, int x, int y) = 0;
  virtual void DefaultPaint() = 0;  // the system's own painting of the dialog
};

class NativeDialogEvents {
 public:
  virtual ~NativeDialogEvents() = default;
  // A push button, check box or radio button clicked, or pressed from the
  // keyboard; Enter presses the focused push button, else OK (id 1).
  virtual void Clicked(int id) = 0;
  // Escape, Cancel (id 2) or the close box.
  virtual void Cancelled() = 0;
  virtual bool IsChecked(int id) const = 0;
  // True once the dialog is over, with its result.
  virtual bool HasEnded(int* result) const = 0;
  virtual void Paint(NativePainter& painter) = 0;
  // The icon dragged for the minimised window (WM_QUERYDRAGICON).
  virtual NativeIcon DragIcon() = 0;
};

// The template bytes for `layout`: style popup, visible, caption, system menu,
// modal frame, centred, with its own font; extended style application window
// (a taskbar button of its own). Push buttons, group boxes, radio buttons and
// check boxes are "Button" controls, centred text a "Static" one.
std::vector<uint8_t> BuildDialogTemplate(const NativeDialogLayout& layout);

// Shows the dialog until the events say it has ended and returns the result;
// a dialog the system could not show gives -1. The icons become the window's
// big and small icons.
int RunNativeDialog(const NativeDialogLayout& layout, const NativeIcon& bigIcon,
                    const NativeIcon& smallIcon, NativeDialogEvents& events);

// Once per program, before the first dialog: the common controls and their
// themed look (the program's manifest asks for version 6).
void PrepareNativeDialogs();

// The program's own message loop, until a quit message.
void RunNativeMessageLoop();
