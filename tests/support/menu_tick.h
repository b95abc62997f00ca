// The menu steps of one tick, in the game's tick order, without the game-side
// steps: enough to drive the screens from the tests.
#pragma once

#include "game/menus/ball_select.h"
#include "game/menus/high_scores.h"
#include "game/menus/screen_flow.h"
#include "game/menus/starting_values.h"
#include "game/shell/state/game_state.h"
#include "tests/support/fresh_game.h"

inline void RunMenuTick() {
  if (game.screenMode > 0) AnimateMenuScreens();
  if (game.screenMode == BallSelect) TurnCarousel();
  float motionX = 0, motionY = 0;
  if (game.approachActive == 0) {
    ReadMenuCursor(motionX, motionY);
    CountDownBallRepeat();
    HandleArrowKeys(motionX, motionY);
  }
  HandleInitialsEntry();
  HitTestMenu();
  ReadCursorReadoutKey();
  HandleEscape();
  HandleConfirm();
  game.leftButtonClicked = 0;
  game.rightButtonClicked = 0;
}

// A fresh game state as the renderer set-up leaves it, with ten balls and the
// cursor resting outside every hit box.
inline void ResetMenuState() {
  game = GameState{};
  SetStartingValues();
  game.soundEnabled = 0;
  // Saves made by a test that does not care about the file go nowhere.
  highScoreFileName = kNowhereHighScoreFile;
  game.ballCount = 10;
  game.ballAngleStep = 36;
  game.cursorX = 500;
  game.cursorY = 390;
  for (int row = 0; row < 10; ++row) {
    game.highScores[row] = static_cast<int16_t>(200 - 20 * row);
    game.highScoreInitials[row][0] = 'Z';
    game.highScoreInitials[row][1] = 'E';
    game.highScoreInitials[row][2] = 'D';
  }
}
