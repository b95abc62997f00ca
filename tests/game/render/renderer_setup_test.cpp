/*
 * Runs SetUpRenderer against an empty folder and against one holding small font and lane pictures.
 * The failing run must leave the screen mode, sound cues and lighting untouched. The succeeding
 * run starts from global game and asset state filled with other values, then reads back the game
 * fields, loaded textures, first cue and GL state. A headless context has to exist before the
 * call, because both the setup and the checks use GL.
 */
#include "game/render/renderer_setup.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "game/assets/textures.h"
#include "game/assets/asset_catalogue.h"
#include "game/shell/state/game_state.h"
#include "game/sim/sound_cue.h"
#include "platform/headless/headless_gl.h"
#include "tests/support/asset_fixtures.h"
#include "tests/support/cue_recorder.h"

namespace {


TEST(RendererSetUp, FailsFirstWithoutTextTextures) {
  TempFolder folder;
  HeadlessGl gl(8, 8);
  game.screenMode = InGame;
  CueRecorder recorder;
  EXPECT_FALSE(SetUpRenderer());
  EXPECT_EQ(game.screenMode, InGame);  // nothing else was done
  EXPECT_TRUE(recorder.cues().empty());
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST(RendererSetUp, SetsStartingValuesTexturesAndGlState) {
  TempFolder folder;
  HeadlessGl gl(8, 8);
  WriteFile("data/font1.bmp", WriteBmp(SixColourPicture(), BmpFormat{}));
  WriteFile("data/lane.bmp", WriteBmp(SixColourPicture(), BmpFormat{}));
  assets = AssetCatalogue{};
  ConstructModels();
  // Builds a one-material lane model by hand; the count must match the length of the array
  // allocated next.
  assets.laneModel->materialCount = 1;
  assets.laneModel->materials.reset(new ModelMaterial[1]);
  // Eight letters and the closing zero make nine chars. The name carries no folder although the
  // picture was written under data/, and the texture check further down shows that it was still
  // found.
  assets.laneModel->materials[0].textureFileName.reset(new char[9]{'l', 'a', 'n', 'e', '.', 'b', 'm', 'p', 0});

  game = GameState{};
  // The values set from here on differ from the expected results, so a field that setup skips is
  // noticed: cursorX must go from 3 to 512 and laneDetail from 0 to 3.
  game.screenMode = InGame;
  game.cursorX = 3;
  game.pinStyle = 0;
  game.laneDetail = 0;
  game.ballMenuChoice = 0;
  game.pendingMouseX = 40;
  game.backdropScroll = 0;
  game.leftButtonClicked = 1;
  game.soundEnabled = 1;
  std::vector<std::string> cues;
  {
    CueRecorder recorder;
    ASSERT_TRUE(SetUpRenderer());
    // Copied out while the recorder is still alive, since it is destroyed at the end of this
    // block.
    cues = recorder.cues();
  }

  EXPECT_EQ(game.screenMode, TitleMenu);
  EXPECT_EQ(game.cursorX, 512);
  EXPECT_EQ(game.cursorY, 384);
  EXPECT_EQ(game.pinStyle, 1);
  EXPECT_EQ(game.laneDetail, 3);
  EXPECT_EQ(game.ballMenuChoice, 1);
  EXPECT_EQ(game.titleChoice, 0);
  EXPECT_EQ(game.backdropScroll, -16);
  EXPECT_EQ(game.backdropPhase, -16);
  EXPECT_EQ(game.pendingMouseX, 0);
  EXPECT_EQ(game.leftButtonClicked, 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(game.deckSpots[i][0], kPinSpots[i][0]);
    EXPECT_EQ(game.deckSpots[i][1], kPinSpots[i][1]);
    EXPECT_EQ(game.deckSpots[i][2], 29);
    EXPECT_EQ(game.pins[i].inPlay, 1);
  }
  // The loop only compares the spots with kPinSpots, so these literal numbers also pin down the
  // last entry of that table.
  EXPECT_EQ(game.deckSpots[9][0], 18);
  EXPECT_EQ(game.deckSpots[9][1], -24);
  ASSERT_FALSE(cues.empty());
  EXPECT_EQ(cues[0], "data/sounds/strike.wav");
  EXPECT_NE(textTextures[2], 0u);
  EXPECT_NE(assets.laneModel->materials[0].texture, 0u);

  for (GLenum on : {GL_TEXTURE_2D, GL_DEPTH_TEST, GL_NORMALIZE, GL_LIGHT1, GL_LIGHTING, GL_CULL_FACE})
    EXPECT_TRUE(glIsEnabled(on)) << on;
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
  GLint value = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &value);
  EXPECT_EQ(value, GL_LEQUAL);
  glGetIntegerv(GL_CULL_FACE_MODE, &value);
  EXPECT_EQ(value, GL_BACK);
  glGetIntegerv(GL_SHADE_MODEL, &value);
  EXPECT_EQ(value, GL_SMOOTH);
  float v[4];
  glGetLightfv(GL_LIGHT1, GL_POSITION, v);
  // GL returns a light's position in eye coordinates, after the modelview in force when it was
  // set. The last component of 1 makes it a positional light.
  EXPECT_EQ((std::vector<float>{v, v + 4}), (std::vector<float>{0, 0, 250, 1}));
  glGetLightfv(GL_LIGHT1, GL_AMBIENT, v);
  EXPECT_EQ((std::vector<float>{v, v + 4}), (std::vector<float>{0.5f, 0.5f, 0.5f, 1}));
  glGetFloatv(GL_COLOR_CLEAR_VALUE, v);
  EXPECT_EQ((std::vector<float>{v, v + 4}), (std::vector<float>{0, 0, 0, 0.5f}));
  // The game state is global, so it is reset to keep these values out of later tests.
  game = GameState{};
}

}  // namespace
