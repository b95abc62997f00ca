// Text laid over a finished frame: a layout 768 high and as wide as the
// viewport's shape makes it, so letters keep their shape at every resolution,
// with a dark rim that keeps small text readable over the light wood and the
// dark gutters alike. Used by the hints, the replay caption and the bowlers'
// standings.
#pragma once

#include <cstdint>

inline constexpr float kOverlayLayoutHeight = 768;

// The layout's width for the current viewport (4:3 when it has no size).
float OverlayLayoutWidth();

// Depth test and lighting off, texturing on, white, and an orthographic
// layout `width` by 768 with the origin at the lower left.
// EndTextOverlay puts back the matrices, depth testing and lighting.
void BeginTextOverlay(float width);
void EndTextOverlay();

// PrintOutlineText centred on x with its baseline at y, over its rim: the
// shadow texture at eight offsets around it.
void PrintRimmedText(int16_t texture, float x, float y, float scale, const char* text);
