#include "game/menus/starting_values.h"

#include "game/menus/ball_select.h"
#include "game/menus/high_scores.h"
#include "game/menus/hints.h"
#include "game/menus/options_screen.h"
#include "game/menus/screen_flow.h"
#include "game/sim/game_step.h"
#include "game/sim/pinsetter.h"

// No timer runs yet, so `game` is written without the lock.
void SetStartingValues() {
  ResetScreenFlow();
  ResetOptions();
  ResetBallSelect();
  ResetInitialsEntry();
  ResetHints();
  ResetViewKeys();
  RaiseDeckOverRack();
}
