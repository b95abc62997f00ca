#include "config/dialog_application.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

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

// The toolkit's fatal errors (no X display, mostly): one clear line, then exit
// with failure; nothing has been written by then.
void ReportFatalToolkitError(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fputs("config: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  va_end(args);
  std::exit(1);
}

}  // namespace

int RunDialogApplication(DialogApplication& application) {
  Fl::fatal = ReportFatalToolkitError;
  Fl::scheme("gtk+");
  Fl::get_system_colors();
  FL_NORMAL_SIZE = kDialogFontPixels;
  fl_message_font(FL_HELVETICA, kDialogFontPixels + 1);
  SetMessageBoxHandler(ShowToolkitMessageBox);
  if (application.InitInstance()) Fl::run();
  SetMessageBoxHandler(nullptr);
  return 0;
}
