// Shows a ModalDialog as an FLTK window and runs it until it ends: controls
// laid out from the template at the dialog font's base units, clicks and keys
// forwarded to the dialog, the controls redrawn from its state after each.
#pragma once

#include "config/modal_dialog.h"

// Returns the dialog's result; a window closed behind the dialog's back
// counts as Cancel.
int RunModalDialog(ModalDialog& dialog);
