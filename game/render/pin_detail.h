// Which pin model a pin is drawn with. A pin seen small (from the stance, or in
// the low and overhead views) looks the same drawn with the lighter pin, at a
// third of the triangles; one seen large (the follow camera at the deck, the
// pin deck view, the replay's deck camera) keeps the full one.
#pragma once

// A pin drawn less than this many pixels tall takes the lighter model.
inline constexpr float kSmallPinPixels = 40;

// The height in pixels of a pin (15 tall) standing at the origin of
// `modelview`, through `projection` onto a viewport `viewportWidth` by
// `viewportHeight`, measured across its widest screen axis. Both matrices are
// column-major, as glGetFloatv returns them. A pin at or behind the eye counts
// as large.
float PinPixels(const float modelview[16], const float projection[16], int viewportWidth,
                int viewportHeight);

// With the pin's position current on the modelview (before its own turns): true
// when it is drawn under kSmallPinPixels. Reads the matrices and the viewport.
bool PinDrawnSmall();
