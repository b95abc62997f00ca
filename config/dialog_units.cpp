#include "config/dialog_units.h"

namespace {

// units * numerator / denominator, rounded half away from zero.
int ScaleRounded(int units, int numerator, int denominator) {
  const long long product = static_cast<long long>(units) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

}  // namespace

int DialogUnitsToPixelsX(int units, DialogBaseUnits base) { return ScaleRounded(units, base.x, 4); }

int DialogUnitsToPixelsY(int units, DialogBaseUnits base) { return ScaleRounded(units, base.y, 8); }

PixelRect DialogRectToPixels(int x, int y, int width, int height, DialogBaseUnits base) {
  // Convert the edges, not the size, so neighbouring controls never overlap
  // or gap by a rounding pixel.
  const int left = DialogUnitsToPixelsX(x, base);
  const int top = DialogUnitsToPixelsY(y, base);
  const int right = DialogUnitsToPixelsX(x + width, base);
  const int bottom = DialogUnitsToPixelsY(y + height, base);
  return {left, top, right - left, bottom - top};
}

PixelRect ControlRectInPixels(const DialogControl& control, DialogBaseUnits base) {
  return DialogRectToPixels(control.x, control.y, control.width, control.height, base);
}
