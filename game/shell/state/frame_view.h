// What one frame draws, and the one place it is copied from the game.
//
// TakeFrameView copies, under gameMutex, the fields the frame about to be
// drawn reads; the drawing then runs with the mutex released and reads its
// FrameView alone, passed as a const reference, so a frame always draws one
// consistent tick and cannot read the simulation's own fields. Main thread.
//
// The drawn... fields are the game's render-side copies: refreshed on in-game
// frames only, they keep their last values while menus are shown (so a view
// lives for the run, not for one frame). The menu's copies are refreshed on
// menu frames. The oil grid (121 KB) is copied only on frames of the two
// views that draw it.
#pragma once

#include <cstdint>

#include "game/shell/state/game_state.h"

struct FrameView {
  // Every frame.
  int16_t screenMode = TitleMenu;  // read once: the frame draws this screen

  // Menu frames.
  float drawnCursorX = 0, drawnCursorY = 0, drawnCursorSpin = 0;
  float drawnCarouselAngle = 0, drawnBallSpin = 0;
  float backdropScroll = 0, backdropPhase = 0, titleSpin = 0;
  int16_t showCursorReadout = 0;
  int16_t titleChoice = 0;
  int16_t optionsRow = 0;
  int16_t ballMenuChoice = 0;
  int16_t ballCount = 0;
  float ballAngleStep = 0;
  int16_t highScores[10] = {};
  char highScoreInitials[10][3] = {};
  int16_t highScoreProven[10] = {};  // a row whose replay re-scores to it gets a mark
  int16_t entryRow = -1;
  int16_t pickingBowler = 0;  // whose ball the carousel picks
  int16_t entryBowler = -1;   // whose initials the entry row takes, with several bowlers

  // Menu and in-game frames.
  int16_t bowlerCount = 1;
  int16_t pinStyle = 0;
  int16_t laneDetail = 0;
  int16_t ballIndex = 0;

  // In-game frames: the snapshot, every drawn... value copied in one pass.
  float drawnCameraX = 0, drawnCameraHeight = 0, drawnCameraY = 0;
  float drawnScoreSheetSlide = 0;
  Pin drawnPins[10];  // x, y, z, yaw, tilt, tiltRate, leanDir, leanDirRate,
                      // inPlay, pitDepth, vz; the rest stay as they are
  float drawnDeckSpots[10][3] = {};
  float drawnBallX = 0, drawnBallY = 0, drawnBallHeight = 0;
  float drawnBallRollAngle = 0, drawnGutterRollAngle = 0;
  int16_t drawnBallHoldState = 0;
  int16_t drawnThrowStage = 0;
  float drawnAimX = 0, drawnAimY = 0, drawnPower = 0, drawnWristAngle = 0;
  float drawnArmSwingAngle = 0, drawnUpperArmAngle = 0, drawnElbowAngle = 0,
        drawnHandBendAngle = 0;
  float drawnArmHeight = 0;
  float drawnBowlerX = 0, drawnBowlerY = 0;
  float drawnReturnBallX = 0, drawnReturnBallY = 0, drawnReturnBallHeight = 0,
        drawnReturnBallRoll = 0;
  float drawnSweeperHeight = 0, drawnSweeperY = 0;

  // In-game frames: the values read as they are.
  int16_t gameOver = 0;
  int16_t ballReturnStage = 0;
  float deckTimer = 0;
  int16_t sweeperStage = 0;
  int16_t pinViewHeld = 0;
  int16_t cameraView = 0;
  float scoreSheetSlide = 200;  // whether the score monitor is drawn at all
  int16_t ballMarks[kBallSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t frameTotals[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t frameIndex = 0;
  float laneOil[kLaneOilCells] = {};  // copied while cameraView is 1 or 2
  int16_t hintShown = 0;       // a Hint (game/menus/hints.h)
  int16_t fastForwarding = 0;
  ReplayShow replayShow;       // a replay plays: its caption and camera
  // The company, with two bowlers or more: the sheet above is currentBowler's.
  int16_t currentBowler = 0;
  int16_t bowlerRunningTotals[kMaxBowlers] = {};
  int16_t bowlerStandings[kMaxBowlers] = {};  // bowlers best first
  char bowlerInitials[kMaxBowlers][3] = {};
};

// Copies what the frame of `game`'s current screen draws into `view`, under
// gameMutex.
void TakeFrameView(FrameView& view);
