// ShowMessageBox through MessageBoxW, owned by the program's active window
// (the dialog, while one is shown), for programs without SDL.
#pragma once

void InstallNativeMessageBoxes();
