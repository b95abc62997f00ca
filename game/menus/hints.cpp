#include "game/menus/hints.h"

#include <algorithm>
#include <iterator>

#include "game/shell/state/game_state.h"
#include "platform/virtual_keys.h"

namespace {

// Indexed by Hint. The en dash is 0x96 and the middle dot 0xB7 in the font's
// code page; octal escapes, as a hex escape would run on into the digit after it.
const char* const kHintTexts[kHintCount] = {
    "",
    "Walk right to pick up the ball",
    "Enter: start aiming",
    "Enter: set aim",
    "Enter: set power",
    "Enter: set wrist and throw",
    "Enter: see the high scores",
    "1\2269: slow motion, 0: normal speed \267 hold Q, O or P: other views",
};

bool PlayerActed() {
  const bool keyHeld = std::any_of(std::begin(game.keyDown), std::end(game.keyDown),
                                   [](uint8_t down) { return down != 0; });
  // A controller's shoulder holds no key: its press waits in lastKeyCode
  // until the speed keys take it, later in the tick.
  const bool shoulder =
      game.lastKeyCode == kKeyPadLeftShoulder || game.lastKeyCode == kKeyPadRightShoulder;
  return keyHeld || shoulder || game.leftButtonClicked || game.rightButtonClicked ||
         game.pendingMouseX != 0 || game.pendingMouseY != 0;
}

Hint ThrowStageHint() {
  switch (game.throwStage) {
    case 0: return HintStartAiming;
    case 1: return HintSetAim;
    case 2: return HintSetPower;
    case 3: return HintSetWristAndThrow;
    default: return NoHint;  // the walk to the foul line
  }
}

bool FirstBallOfTheGame() { return game.frameIndex == 0 && game.ballInFrame == 0; }

}  // namespace

void ResetHints() {
  game.idleTicks = 0;
  game.hintPhase = NoHint;
  game.hintShown = NoHint;
  game.learnerGame = 1;
  game.gameCompletedInRun = 0;
}

void WatchPlayerActivity() {
  if (PlayerActed()) {
    game.idleTicks = 0;
  } else if (game.idleTicks < kHintIdleTicks) {
    ++game.idleTicks;
  }
}

Hint PhaseHint() {
  if (game.screenMode != InGame) return NoHint;
  // Set at the last ball's scoring, while that ball is still on its way back.
  if (game.gameOver) return HintSeeHighScores;
  if (game.approachActive) return FirstBallOfTheGame() ? HintSpeedAndViews : NoHint;
  if (game.ballHoldState == 0) return HintWalkToBall;
  return ThrowStageHint();
}

void ChooseHint() {
  if (game.screenMode != InGame) {
    // A game is entered only from a menu, so a game keeps the value of the
    // tick before it began.
    game.learnerGame = game.gameCompletedInRun ? 0 : 1;
  } else if (game.gameOver) {
    game.gameCompletedInRun = 1;
  }
  const Hint phase = PhaseHint();
  if (phase != game.hintPhase) {
    // Each thing to do starts its own wait.
    game.hintPhase = phase;
    game.idleTicks = 0;
  }
  // Idle time means a stuck player only where the game waits on them: the
  // keys of the roll are for a learner's game alone.
  const bool waitsOnPlayer = phase != HintSpeedAndViews;
  const bool show =
      game.learnerGame || (waitsOnPlayer && game.idleTicks >= kHintIdleTicks);
  game.hintShown = show ? phase : NoHint;
}

const char* HintText(int16_t hint) {
  return hint > NoHint && hint < kHintCount ? kHintTexts[hint] : "";
}
