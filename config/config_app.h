// The configuration program's application object: one modal ConfigDialog.
#pragma once

#include "config/dialog_application.h"

class ConfigApp : public DialogApplication {
 public:
  // Runs the dialog and returns false, so the program ends when it closes;
  // the dialog's result is not needed (OK has already written the file).
  bool InitInstance() override;
};
