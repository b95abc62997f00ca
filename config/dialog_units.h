// Dialog units to pixels. One horizontal unit is a quarter of the dialog
// font's average character width, one vertical unit an eighth of its height,
// so a template keeps its proportions with the font it was designed for.
#pragma once

#include "config/dialog_template.h"

// The 8-point sans-serif dialog font: 6 px average width, 13 px high, that is
// 1.5 px across and 1.625 px down per unit.
struct DialogBaseUnits {
  int x = 6;
  int y = 13;
};

struct PixelRect {
  int x, y, width, height;
};

// Rounded to the nearest pixel, halves away from zero.
int DialogUnitsToPixelsX(int units, DialogBaseUnits base);
int DialogUnitsToPixelsY(int units, DialogBaseUnits base);
PixelRect DialogRectToPixels(int x, int y, int width, int height, DialogBaseUnits base);
PixelRect ControlRectInPixels(const DialogControl& control, DialogBaseUnits base);
