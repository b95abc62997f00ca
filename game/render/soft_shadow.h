// Shadows on the hall's floor: translucent, so the boards show through, and
// darkening a pixel once however many silhouettes overlap there. The arm's
// shadow is also soft at its edges.
#pragma once

// Silhouettes drawn between these darken what they cover by `darkness`
// (0..1), once per pixel: a stencil bit marks where a shadow has fallen this
// frame, and the in-game frame clears it. They are drawn unlit in the current
// colour, blended, without depth writes. Without a stencil buffer, overlaps
// darken twice. End leaves lighting on, depth writes on, blending and the
// stencil test off, and the colour white.
void BeginTranslucentShadow(float darkness);
void EndTranslucentShadow();

// A rectangle on the floor (y = 0) at the current matrix, x across, z along.
struct ShadowFootprint {
  float x0, z0, x1, z1;
};

struct SoftShadowLook {
  float darkness;  // of the core, 0..1
  float blur;      // how far the edge fades, in lane units at the footprint's middle
};

// Silhouettes drawn between these only mark the stencil. End reads the marks
// back from the part of the picture that the footprint (which must hold every
// mark), widened by the blur, covers; blurs them; and darkens the floor under
// the blurred marks through the depth test, so what stands on the shadow is
// not darkened. With no stencil buffer it falls back to a translucent shadow
// with hard edges. Leaves the state as EndTranslucentShadow does, texturing
// and the bound texture as found.
void BeginSoftShadowMarks(const SoftShadowLook& look);
void EndSoftShadowMarks(const ShadowFootprint& footprint, const SoftShadowLook& look);

// The window row just above the part of the picture EndSoftShadowMarks would
// read back for this footprint at the current matrix; the viewport's bottom
// row when it would read nothing (or with no stencil, where every mark only
// darkens its own pixel). What is drawn above it cannot reach the blur.
int SoftShadowReadTop(const ShadowFootprint& marked, const SoftShadowLook& look);

// Forgets the blur's texture, which belongs to the old context.
// SetUpGlState, on every new context.
void ResetSoftShadow();
