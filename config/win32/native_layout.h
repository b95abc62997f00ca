// A dialog template as the Windows dialog of platform/win32 takes it: the
// same controls, texts, units and groups, nothing added.
#pragma once

#include "config/dialog_template.h"
#include "platform/win32/native_dialog.h"

NativeDialogLayout NativeLayoutOf(const DialogTemplate& layout);
