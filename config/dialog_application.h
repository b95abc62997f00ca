// The application object of a dialog program: the toolkit is set up, then
// InitInstance runs (normally a modal dialog); the program ends after it.
#pragma once

class DialogApplication {
 public:
  virtual ~DialogApplication() = default;
  // Returns whether to keep running; dialog programs return false.
  virtual bool InitInstance() = 0;
};

// The look of the controls, message boxes through the toolkit, then the
// application. Returns the process exit status.
int RunDialogApplication(DialogApplication& application);
