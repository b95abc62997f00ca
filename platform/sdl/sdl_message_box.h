// ShowMessageBox through SDL's message box. Where SDL cannot show one (no
// display), the text goes to stderr instead, so nothing waits on a box no one
// can see.
#pragma once

void InstallSdlMessageBoxes();
