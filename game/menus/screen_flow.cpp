/*
 * Turns the keys, clicks and mouse motion held in the global `game` into menu moves and screen
 * changes. Mouse motion is consumed first, because its scaled result feeds the arrow keys; the hit
 * test then replaces the arrows' choice, and Escape and confirm act last on what is highlighted.
 * Latches kept in `game` between ticks tell a new press from a held key. Screen handlers mostly
 * just write `screenMode`, so the new screen is first acted on by whichever step next reads it.
 */
#include "game/menus/screen_flow.h"

#include "game/menus/ball_select.h"
#include "game/menus/high_scores.h"
#include "game/menus/menu_boxes.h"
#include "game/menus/options_screen.h"
#include "game/shell/state/game_state.h"
#include "game/sim/approach.h"
#include "game/sim/pinsetter.h"

namespace {

constexpr int16_t kLastTitleItem = 3;
constexpr int16_t kLastOptionsRow = 2;
// Mouse motion (0.15 x pixels) that steps a held carousel key again: 4 pixels.
constexpr float kCarouselMouseStep = 0.5f;

// Clamps instead of wrapping: from 3 with +1 and last 3, next is 4 and the choice stays 3. The sum
// is made in int, so it cannot overflow int16_t before the clamp.
void StepChoice(int16_t& choice, int delta, int16_t last) {
  const int next = choice + delta;
  choice = static_cast<int16_t>(next < 0 ? 0 : next > last ? last : next);
}

void MenuKeyAction(int key) {
  switch (game.screenMode) {
    case TitleMenu:
      if (key == kKeyUp) StepChoice(game.titleChoice, -1, kLastTitleItem);
      if (key == kKeyDown) StepChoice(game.titleChoice, +1, kLastTitleItem);
      break;
    case BallSelect:
      if (key == kKeyLeft) StepCarouselLeft();
      if (key == kKeyRight) StepCarouselRight();
      // Up adds here, unlike in the lists, where Up moves toward row 0.
      if (key == kKeyUp) StepBowlerCount(+1);
      if (key == kKeyDown) StepBowlerCount(-1);
      break;
    case Options:
      if (key == kKeyUp) StepChoice(game.optionsRow, -1, kLastOptionsRow);
      if (key == kKeyDown) StepChoice(game.optionsRow, +1, kLastOptionsRow);
      if (key == kKeyLeft) PreviousOptionValue();
      if (key == kKeyRight) NextOptionValue();
      break;
    default:
      break;
  }
}

// While Left or Right stays held on the carousel, a quick mouse move the same
// way steps again once the repeat delay has run out.
void CarouselMouseRepeat(int key, float motionX) {
  if (game.screenMode != BallSelect || game.ballRepeatDelay != 0) return;
  // motionX is positive for a move left, hence the opposite signs. Four pixels give 0.6 and pass
  // the threshold; three give 0.45 and do not.
  if (key == kKeyLeft && motionX > kCarouselMouseStep) StepCarouselLeft();
  if (key == kKeyRight && motionX < -kCarouselMouseStep) StepCarouselRight();
}

// The caller's latch separates the tick of the press, which runs the full key action, from later
// held ticks, which can only repeat the carousel. Release re-arms it.
void HandleMenuKey(int key, int16_t& latch, float motionX) {
  if (!game.keyDown[key]) {
    latch = 0;
    return;
  }
  if (!latch)
    MenuKeyAction(key);
  else
    CarouselMouseRepeat(key, motionX);
  latch = 1;
}

void LeaveGame() {
  if (game.gameOver) {
    game.screenMode = HighScores;
    InsertHighScore();
  } else {
    game.screenMode = TitleMenu;
  }
  game.titleChoice = 0;
}

void EndEntryOrReturnToTitle() {
  // A negative entryRow means no initials are being entered; only then does this function itself
  // change the screen.
  if (game.entryRow >= 0)
    EndInitialsEntry();
  else
    game.screenMode = TitleMenu;
}

void ConfirmTitleItem() {
  // HitTestMenu stores the box index directly in titleChoice, so these cases must keep the order
  // of kTitleBoxes.
  switch (game.titleChoice) {
    case 0: game.screenMode = BallSelect; break;
    case 1: game.screenMode = Options; break;
    case 2: game.screenMode = HighScores; break;
    case 3: game.quitRequested = 1; break;
    default: break;
  }
}

// Leaving the carousel forgets the picks made so far: the next visit starts
// again with the first bowler.
void LeaveBallSelect() {
  game.screenMode = TitleMenu;
  game.titleChoice = 0;
  game.pickingBowler = 0;
}

void ConfirmBallSelectItem() {
  // The cases follow the order of kBallSelectBoxes, whose index HitTestMenu stores in
  // ballMenuChoice.
  switch (game.ballMenuChoice) {
    case 0: StepCarouselLeft(); break;
    case 1: ConfirmBall(); break;
    case 2: StepCarouselRight(); break;
    case 3: LeaveBallSelect(); break;
    case 4: NextBowlerCount(); break;
    default: break;
  }
}

void ConfirmOptionsRow() {
  if (game.optionsRow == 0 || game.optionsRow == 1)
    NextOptionValue();
  else if (game.optionsRow == 2)
    game.screenMode = TitleMenu;
}

void ConfirmInGame() {
  // A held ball takes precedence over gameOver. With neither, the press does nothing, though
  // HandleConfirm still latches it.
  if (game.ballHoldState == 1) {
    AdvanceThrow();
  } else if (game.gameOver) {
    game.screenMode = HighScores;
    InsertHighScore();
    game.titleChoice = 0;
  }
}

}  // namespace

void ResetScreenFlow() {
  game.screenMode = TitleMenu;
  game.cursorX = kCursorCentreX;
  game.cursorY = kCursorCentreY;
  game.cursorSpin = 0;
  game.confirmLatch = game.escapeLatch = game.rightLatch = game.leftLatch = 0;
  game.upLatch = game.downLatch = 0;
  game.menuHover = 0;
  game.showCursorReadout = 0;
  // The first animation step takes this below -16 and wraps it to about -0.002, the top of its
  // range.
  game.backdropScroll = -16;
  game.backdropPhase = -16;
  game.titleSpin = 0;
  game.titleChoice = 0;
  game.optionsRow = 0;
  game.leftButtonClicked = game.rightButtonClicked = 0;
}

void AnimateMenuScreens() {
  game.backdropScroll -= 0.002f;
  // Adding 16 rather than assigning 0 keeps the overshoot, so the drift has no jump at the wrap.
  if (game.backdropScroll <= -16) game.backdropScroll += 16;
  game.backdropPhase += 0.001f;
  game.titleSpin += 0.1f;
}

void ReadMenuCursor(float& motionX, float& motionY) {
  // Widened before negating: the pump's total is outside input.
  const int64_t dx = -static_cast<int64_t>(game.pendingMouseX);
  const int64_t dy = -static_cast<int64_t>(game.pendingMouseY);
  // Cleared once read, so the same motion is not applied again on the next tick.
  game.pendingMouseX = 0;
  game.pendingMouseY = 0;
  motionX = 0.15f * static_cast<float>(dx);
  motionY = 0.15f * static_cast<float>(dy);
  game.cursorSpin += 0.25f;
  // The signs differ because motionX is positive leftward while cursorX grows rightward. Moving 40
  // pixels right gives motionX -6 and shifts the cursor by +3.
  game.cursorX -= 0.5f * motionX;
  game.cursorY += 0.5f * motionY;
  if (game.cursorX > kCursorMaxX)
    game.cursorX = kCursorMaxX;
  else if (game.cursorX < kCursorMinX)
    game.cursorX = kCursorMinX;
  if (game.cursorY > kCursorMaxY)
    game.cursorY = kCursorMaxY;
  else if (game.cursorY < kCursorMinY)
    game.cursorY = kCursorMinY;
}

void HandleArrowKeys(float motionX, float motionY) {
  // This path leaves the four arrow latches as the last menu tick set them.
  if (game.screenMode == InGame) {
    SteerBowler(motionX, motionY);
    return;
  }
  HandleMenuKey(kKeyRight, game.rightLatch, motionX);
  HandleMenuKey(kKeyLeft, game.leftLatch, motionX);
  HandleMenuKey(kKeyUp, game.upLatch, motionX);
  // Down runs after Up, so pressing both together at row 0 clamps first and then ends on row 1.
  HandleMenuKey(kKeyDown, game.downLatch, motionX);
}

void HitTestMenu() {
  const float x = game.cursorX, y = game.cursorY;
  int item = -1;
  switch (game.screenMode) {
    case TitleMenu:
      item = FindMenuBox(kTitleBoxes, 4, x, y);
      if (item >= 0) game.titleChoice = static_cast<int16_t>(item);
      break;
    case BallSelect:
      // The bowlers' row is there only until the first bowler has picked.
      item = FindMenuBox(kBallSelectBoxes, game.pickingBowler == 0 ? 5 : 4, x, y);
      if (item >= 0) game.ballMenuChoice = static_cast<int16_t>(item);
      break;
    case Options:
      item = FindMenuBox(kOptionsBoxes, 3, x, y);
      if (item >= 0) game.optionsRow = static_cast<int16_t>(item);
      break;
    case HighScores:
      // "Done" highlights the title's "Quit", the item it returns to.
      item = FindMenuBox(kHighScoreBoxes, 1, x, y);
      if (item >= 0) game.titleChoice = kLastTitleItem;
      break;
    default:
      break;
  }
  // HandleConfirm accepts a click on a menu only while this is 1, so it must be refreshed before
  // confirm runs.
  game.menuHover = item >= 0 ? 1 : 0;
}

void ReadCursorReadoutKey() { game.showCursorReadout = game.keyDown[kKeyM] ? 1 : 0; }

void HandleEscape() {
  if (!game.keyDown[kKeyEscape]) {
    game.escapeLatch = 0;
    return;
  }
  if (game.escapeLatch) return;
  switch (game.screenMode) {
    case InGame:
      // Runs before LeaveGame, which reads gameOver, so any change made to it here decides which
      // screen follows.
      SetUpNextBall();
      LeaveGame();
      break;
    case TitleMenu: game.quitRequested = 1; break;
    case BallSelect: LeaveBallSelect(); break;
    case Options: game.screenMode = TitleMenu; break;
    case HighScores: EndEntryOrReturnToTitle(); break;
    default: break;
  }
  // Without the latch, one held Escape would back out of the options and then quit from the title
  // on the next tick.
  game.escapeLatch = 1;
}

void HandleConfirm() {
  const bool enter = game.keyDown[kKeyEnter] != 0;
  const bool click =
      game.leftButtonClicked && (game.screenMode == InGame || game.menuHover == 1);
  // Enter and click share one latch, so a click while Enter is held is not a new press. On a menu
  // with Enter up, moving off every item re-arms it.
  if (!enter && !click) {
    game.confirmLatch = 0;
    return;
  }
  if (game.confirmLatch) return;
  switch (game.screenMode) {
    case InGame: ConfirmInGame(); break;
    case TitleMenu: ConfirmTitleItem(); break;
    case BallSelect: ConfirmBallSelectItem(); break;
    case Options: ConfirmOptionsRow(); break;
    case HighScores: EndEntryOrReturnToTitle(); break;
    default: break;
  }
  // Set even when the screen has just changed, so the Enter that opens ball select does not also
  // confirm an item there.
  game.confirmLatch = 1;
}
