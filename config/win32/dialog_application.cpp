/*
 * Prepares native dialogs and message boxes before InitInstance, and runs the message loop only
 * when that returns true.
 */
#include "config/dialog_application.h"

#include "platform/message_box.h"
#include "platform/win32/native_dialog.h"
#include "platform/win32/native_message_box.h"

int RunDialogApplication(DialogApplication& application) {
  PrepareNativeDialogs();
  InstallNativeMessageBoxes();
  if (application.InitInstance()) RunNativeMessageLoop();
  SetMessageBoxHandler(nullptr);
  return 0;
}
