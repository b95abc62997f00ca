/*
 * Fits the GL viewport and perspective to the window; the aspect ratio divides by height, so zero
 * becomes one.
 */
#include "game/render/viewport.h"

#include <GL/gl.h>
#include <GL/glu.h>

void SetViewport(int width, int height) {
  if (height == 0) height = 1;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(width) / static_cast<double>(height), 1.0, 1200.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
