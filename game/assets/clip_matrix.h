// The current projection times modelview: model units to clip space, for the
// drawing's own tests of where something lands on screen. Main thread, with
// the rendering context current.
#pragma once

// Column-major, as the GL keeps its matrices.
struct ClipMatrix {
  float m[16] = {};
};

ClipMatrix CurrentClipMatrix();

// The clip coordinates of model point (x, y, z).
void ToClip(const ClipMatrix& clip, float x, float y, float z, float out[4]);
