/*
 * Multiplies the GL's current projection and modelview matrices into one, and applies such a
 * product to points.
 */
#include "game/assets/clip_matrix.h"

#include <GL/gl.h>

ClipMatrix CurrentClipMatrix() {
  float mv[16], pr[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  glGetFloatv(GL_PROJECTION_MATRIX, pr);
  ClipMatrix clip;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      // Element 4 * c + r is column c, row r: projection row times modelview column.
      for (int k = 0; k < 4; ++k) sum += pr[4 * k + r] * mv[4 * c + k];
      clip.m[4 * c + r] = sum;
    }
  return clip;
}

void ToClip(const ClipMatrix& clip, float x, float y, float z, float out[4]) {
  for (int r = 0; r < 4; ++r)
    out[r] = clip.m[r] * x + clip.m[4 + r] * y + clip.m[8 + r] * z + clip.m[12 + r];
}
