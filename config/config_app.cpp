/*
 * Runs the dialog modally, ignores its result and returns false.
 */
#include "config/config_app.h"

#include "config/config_dialog.h"
#include "config/dialog_window.h"

bool ConfigApp::InitInstance() {
  ConfigDialog dialog;
  RunModalDialog(dialog);
  return false;
}
