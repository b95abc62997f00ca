#include "game/menus/game_tick.h"

#include "game/menus/ball_select.h"
#include "game/menus/fast_forward.h"
#include "game/menus/high_scores.h"
#include "game/menus/hints.h"
#include "game/menus/screen_flow.h"
#include "game/shell/state/game_state.h"
#include "game/sim/game_step.h"

void GameTick() {
  // Sees the mouse motion and clicks before the steps below use them up.
  WatchPlayerActivity();
  if (game.screenMode > 0) AnimateMenuScreens();
  switch (game.screenMode) {
    case InGame:
      StepGame();
      break;
    case BallSelect:
      TurnCarousel();
      break;
    default:
      break;
  }
  if (game.approachActive == 0) {
    float motionX = 0;
    float motionY = 0;
    ReadMenuCursor(motionX, motionY);
    CountDownBallRepeat();
    HandleArrowKeys(motionX, motionY);
  }
  HandleInitialsEntry();
  HitTestMenu();
  ReadSpeedKeys();
  ReadViewKeys();
  ReadCursorReadoutKey();
  HandleEscape();
  HandleConfirm();
  game.leftButtonClicked = 0;
  game.rightButtonClicked = 0;
  // Only the hint and fast-forward fields from here on: what the frame shows.
  ChooseHint();
  game.fastForwarding = FastForwardApplies() ? 1 : 0;
}
