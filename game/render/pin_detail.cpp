#include "game/render/pin_detail.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPinHeight = 15;

}  // namespace

float PinPixels(const float modelview[16], const float projection[16], int viewportWidth,
                int viewportHeight) {
  // The origin in eye space, then its clip w; a pin's size scales by the
  // projection's x and y factors over w.
  const float eye[4] = {modelview[12], modelview[13], modelview[14], modelview[15]};
  float w = 0;
  for (int k = 0; k < 4; ++k) w += projection[4 * k + 3] * eye[k];
  if (!(w > 0)) return INFINITY;
  const float across = std::fabs(projection[0]) * 0.5f * static_cast<float>(viewportWidth);
  const float up = std::fabs(projection[5]) * 0.5f * static_cast<float>(viewportHeight);
  // The modelview may flatten (the shadows): the pin keeps its size on screen
  // by the matrix's largest column.
  float scale = 0;
  for (int c = 0; c < 3; ++c)
    scale = std::max(scale, std::sqrt(modelview[4 * c] * modelview[4 * c] +
                                      modelview[4 * c + 1] * modelview[4 * c + 1] +
                                      modelview[4 * c + 2] * modelview[4 * c + 2]));
  return kPinHeight * scale * std::max(across, up) / w;
}

bool PinDrawnSmall() {
  float modelview[16], projection[16];
  GLint viewport[4];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  return PinPixels(modelview, projection, viewport[2], viewport[3]) < kSmallPinPixels;
}
