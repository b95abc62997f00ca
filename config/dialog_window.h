// Shows a ModalDialog in a window and runs it until it ends, the user's clicks
// and keys forwarded to the dialog and the controls redrawn from its state
// after each. Two backends, one per system:
//   fltk/   an FLTK window, controls laid out from the template at the dialog
//           font's base units (Linux)
//   win32/  a native dialog made from the template in memory, laid out by
//           Windows in the same dialog units (Windows)
#pragma once

#include "config/modal_dialog.h"

// Returns the dialog's result; a window closed behind the dialog's back
// counts as Cancel.
int RunModalDialog(ModalDialog& dialog);
