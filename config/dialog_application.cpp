/*
 * Sets the toolkit's look and fonts, sends message boxes through the toolkit while the application
 * object runs, and removes that handler afterwards. The event loop here starts only when
 * InitInstance returns true; a modal dialog runs its own loop inside InitInstance.
 */
#include "config/dialog_application.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include "platform/message_box.h"

namespace {

// The dialog font: 8 points at 96 dots per inch is about 10 pixels high.
constexpr int kDialogFontPixels = 10;

void ShowToolkitMessageBox(const char* text, const char* caption, MessageIcon icon) {
  fl_message_title(caption);
  if (icon == MessageIcon::Error)
    fl_alert("%s", text);
  else
    fl_message("%s", text);
}

}  // namespace

int RunDialogApplication(DialogApplication& application) {
  Fl::scheme("gtk+");
  Fl::get_system_colors();
  FL_NORMAL_SIZE = kDialogFontPixels;
  fl_message_font(FL_HELVETICA, kDialogFontPixels + 1);
  SetMessageBoxHandler(ShowToolkitMessageBox);
  if (application.InitInstance()) Fl::run();
  SetMessageBoxHandler(nullptr);
  return 0;
}
