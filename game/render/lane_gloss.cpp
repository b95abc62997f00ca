#include "game/render/lane_gloss.h"

#include <GL/gl.h>

#include <cstdio>

// GL 1.2 names; the GL 1.1 headers some platforms ship lack them.
#ifndef GL_LIGHT_MODEL_COLOR_CONTROL
#define GL_LIGHT_MODEL_COLOR_CONTROL 0x81F8
#endif
#ifndef GL_SINGLE_COLOR
#define GL_SINGLE_COLOR 0x81F9
#endif
#ifndef GL_SEPARATE_SPECULAR_COLOR
#define GL_SEPARATE_SPECULAR_COLOR 0x81FA
#endif

namespace {

struct GlossLight {
  GLenum light;
  float position[4];  // in the lane model's frame: x across, height, z along
  float strength;     // its highlight's colour, white
};

// The masking unit's deck lights over each of the model's two lanes (x 0 and
// its partner at 66): from the stance each lane mirrors its own halfway down,
// and the image travels toward the pins with the follow camera.
constexpr GlossLight kLights[] = {
    {GL_LIGHT2, {0, 47, 10, 1}, 0.3f},
    {GL_LIGHT3, {66, 47, 10, 1}, 0.3f},
};

// Set per context: a GL 1.1 adds the highlight before texturing, where the
// texture's colour tints and caps it; from 1.2 it is added after.
bool separateSpecular = false;

bool HasGl12() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
  return major > 1 || (major == 1 && minor >= 2);
}

}  // namespace

void SetUpLaneGloss() {
  static const GLfloat kNone[4] = {0, 0, 0, 1};
  for (const GlossLight& gloss : kLights) {
    const GLfloat s = gloss.strength;
    const GLfloat specular[4] = {s, s, s, 1};
    glLightfv(gloss.light, GL_AMBIENT, kNone);
    glLightfv(gloss.light, GL_DIFFUSE, kNone);
    glLightfv(gloss.light, GL_SPECULAR, specular);
    glDisable(gloss.light);
  }
  separateSpecular = HasGl12();
}

void BeginLaneGloss() {
  for (const GlossLight& gloss : kLights) {
    glLightfv(gloss.light, GL_POSITION, gloss.position);
    glEnable(gloss.light);
  }
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
  if (separateSpecular) glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
}

void EndLaneGloss() {
  for (const GlossLight& gloss : kLights) glDisable(gloss.light);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
  if (separateSpecular) glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
}
