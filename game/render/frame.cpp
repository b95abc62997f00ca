#include "game/render/frame.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "game/assets/model.h"
#include "game/assets/outline_text.h"
#include "game/menus/draw/bowler_standings.h"
#include "game/menus/draw/menu_drawing.h"
#include "game/render/aiming_aids.h"
#include "game/render/bowler_arm.h"
#include "game/render/hint_overlay.h"
#include "game/render/lane_scene.h"
#include "game/render/panel_cover.h"
#include "game/render/score_monitor.h"

namespace {

// The frame's view lives for the run: its drawn... copies keep the last game
// frame's values while menus are shown.
FrameView view;

void DrawGameComplete(const FrameView& view) {
  const float along = view.drawnBallY;
  glTranslatef(0, 0, along);
  PrintOutlineText(1, 1, 0, 65, 15, 0, "Game Complete");
  glTranslatef(0, 0, -along);
}

void DrawAimingAidsAtBall(const FrameView& view) {
  const float x = view.drawnBallX, y = view.drawnBallY;
  glTranslatef(x, 0, y);
  DrawAimingAids(view);
  glTranslatef(-x, 0, -y);
}

// The lane scene, kept out of the rows the score panel will paint over.
void DrawLaneSceneUnderPanel(const FrameView& view) {
  const bool scissored = ScissorOutScorePanel(view);
  DrawLaneScene(view);
  if (scissored) glDisable(GL_SCISSOR_TEST);
}

}  // namespace

// Q wins over O and P, O over P; a replay's camera beside the deck stands in
// for the follow camera only.
void PlaceInGameCamera(const FrameView& view) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (view.pinViewHeld == 1) {
    gluLookAt(0, 80, 0, 0, 0, 0, 0, 0, -1);
  } else if (view.cameraView == 1) {
    gluLookAt(0, 40, 841, 0, 0, 0, 0, 1, 0);
  } else if (view.cameraView == 0 && view.replayShow.deckCamera == 1) {
    // Over the left gutter at the back of the deck, looking past the rack up
    // the lane the ball comes down.
    gluLookAt(-26, 26, -50, -3, 2, 40, 0, 1, 0);
  } else if (view.cameraView == 0) {
    gluLookAt(view.drawnCameraX, view.drawnCameraHeight, view.drawnCameraY, 0, 0, 0, 0, 1, 0);
  } else {
    gluLookAt(0, 900, 380, 0, 0, 380, 0, 0, -1);
  }
}

void DrawInGameFrame(const FrameView& view) {
  // The stencil too: the soft shadows mark where they have darkened.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  PlaceInGameCamera(view);
  glEnable(GL_TEXTURE_2D);
  if (view.gameOver == 1) DrawGameComplete(view);
  DrawLaneSceneUnderPanel(view);
  DrawAimingAidsAtBall(view);
  DrawBowlerArmPasses(view);
  if (view.scoreSheetSlide < 200) {
    DrawScoreMonitor(view);
    DrawBowlerStrip(view);
  }
  DrawHintOverlay(view);
  DrawFinalStandings(view);
}

void DrawFrameFrom(const FrameView& view) {
  ApplyFrameStartMaterial();
  const int16_t mode = view.screenMode;
  if (mode >= TitleMenu && mode <= HighScores) {
    DrawMenuScreen(view, mode);
  } else if (mode == InGame) {
    DrawInGameFrame(view);
  }
}

int DrawFrame() {
  TakeFrameView(view);
  DrawFrameFrom(view);
  return 1;
}

const FrameView& LastFrameView() { return view; }
