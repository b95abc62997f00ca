#include "game/render/renderer_setup.h"

#include <GL/gl.h>

#include <ctime>

#include "game/assets/model.h"
#include "game/assets/outline_text.h"
#include "game/assets/textures.h"
#include "game/render/lane_gloss.h"
#include "game/render/oil_map.h"
#include "game/render/soft_shadow.h"
#include "game/assets/asset_catalogue.h"
#include "game/shell/state/game_state.h"
#include "game/menus/starting_values.h"
#include "game/sim/pinsetter.h"
#include "game/sim/random_draw.h"
#include "game/sim/sound_cue.h"

void SetUpGlState() {
  static const GLfloat kAmbient[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  static const GLfloat kDiffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Given while the model-view matrix is the identity: the light sits behind
  // the eye and moves with every camera.
  static const GLfloat kPosition[4] = {0.0f, 0.0f, 250.0f, 1.0f};
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_NORMALIZE);
  glLightfv(GL_LIGHT1, GL_AMBIENT, kAmbient);
  glLightfv(GL_LIGHT1, GL_DIFFUSE, kDiffuse);
  glLightfv(GL_LIGHT1, GL_POSITION, kPosition);
  glEnable(GL_LIGHT1);
  glEnable(GL_LIGHTING);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  SetUpLaneGloss();
  ResetSoftShadow();
}

bool SetUpRenderer() {
  DropCompiledGeometry();  // a new context: nothing is compiled in it yet
  ResetOilMapCache();      // nor batched from the models it will draw
  if (!LoadTextTextures()) return false;
  SeedGameRandom(static_cast<uint32_t>(std::time(nullptr)));
  // Stands in for putting the pointer at (320, 240): motion is measured from here.
  game.pendingMouseX = 0;
  game.pendingMouseY = 0;
  SetStartingValues();
  PlayCue(Cue::Strike);
  SetUpNextBall();
  LoadAllMaterialTextures();
  SetUpGlState();
  CreateOutlineFont();
  return true;
}
