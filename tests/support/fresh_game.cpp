#include "tests/support/fresh_game.h"

#include "game/menus/high_scores.h"
#include "game/shell/state/game_state.h"
#include "game/menus/starting_values.h"
#include "game/sim/lane_oil.h"
#include "game/sim/pinsetter.h"
#include "game/sim/random_draw.h"

void ResetToFreshGame(uint32_t seed) {
  // A finished game saves its table when the initials end; never into the
  // folder the tests run in.
  highScoreFileName = kNowhereHighScoreFile;
  game = GameState{};
  game.quitRequested = 0;
  game.ballIndex = 0;
  game.entryRow = -1;
  SeedGameRandom(seed);

  SetStartingValues();
  SetUpNextBall();
  GenerateLaneOil();
}

// Sets only the fields below; the rest of `game` must already be set up, for instance by
// ResetToFreshGame.
void StageBallInPlay(float x, float y, float speed) {
  game.screenMode = InGame;
  game.ballHoldState = 2;
  game.throwStage = 4;
  game.approachActive = 1;
  game.approachProgress = 1;
  game.stepIndex = 5;
  game.ballX = x;
  game.ballY = y;
  game.ballHeight = kHandHeight;
  game.ballSpeed = speed;
  game.ballSideSpeed = 0;
  game.ballVertSpeed = 0;
  game.hookAccel = 0;
}
