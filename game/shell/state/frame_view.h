// What a frame draws from. Main thread only.
//
// `frameView` is a copy of the whole game state taken under gameMutex at the
// start of every frame (TakeFrameView); drawing code reads it wherever it
// needs a "live" value, so a frame always draws one consistent tick and never
// races the timer thread. `copies` holds the render-side copies (the drawn...
// values): the in-game frame refreshes the game ones from frameView, menu
// frames the cursor and carousel ones; they keep their values otherwise, so
// the game's copies stay as last drawn while menus are shown.
#pragma once

#include "game/shell/state/game_state.h"

struct RenderCopies {
  // In-game snapshot.
  float drawnCameraX = 0, drawnCameraHeight = 50, drawnCameraY = 1054;
  float drawnScoreSheetSlide = 200;
  Pin drawnPins[10];
  float drawnDeckSpots[10][3] = {};
  float drawnBallX = 0, drawnBallY = 929, drawnBallHeight = 18;
  float drawnBallRollAngle = 0, drawnGutterRollAngle = 0;
  int16_t drawnBallHoldState = 0;
  int16_t drawnThrowStage = 0;
  float drawnAimX = 0, drawnAimY = 0, drawnPower = 0, drawnWristAngle = 0;
  float drawnArmSwingAngle = 0, drawnUpperArmAngle = 0, drawnElbowAngle = 0,
        drawnHandBendAngle = 0;
  float drawnArmHeight = 18;
  float drawnBowlerX = 0, drawnBowlerY = 929;
  float drawnReturnBallX = 34.5f, drawnReturnBallY = 780, drawnReturnBallHeight = 11.5f,
        drawnReturnBallRoll = 0;
  float drawnSweeperHeight = 29, drawnSweeperY = -5;

  // Menu frames.
  float drawnCursorX = 512, drawnCursorY = 384, drawnCursorSpin = 0;
  float drawnCarouselAngle = 0, drawnBallSpin = 0;
  float backdropOffsetX = 0, backdropOffsetY = 0;
};

extern GameState frameView;
extern RenderCopies copies;

// Copies `game` into frameView under gameMutex.
void TakeFrameView();
