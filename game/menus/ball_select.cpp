/*
 * Moves the ball carousel and collects the picks that lead into a new game. A step changes
 * ballIndex and carouselTarget at once, while TurnCarousel lets carouselAngle follow over many
 * ticks. ConfirmBall therefore takes the ball from ballIndex, even while the ring is still
 * turning.
 */
#include "game/menus/ball_select.h"

#include "game/shell/state/game_state.h"
#include "game/sim/bowler_turns.h"
#include "game/sim/pinsetter.h"

namespace {

constexpr int16_t kRepeatDelayTicks = 150;

// Without a ball the angle step is 360/0 and no index is valid.
bool HaveBalls() { return game.ballCount >= 1; }

}  // namespace

void ResetBallSelect() {
  game.ballMenuChoice = 1;
  game.carouselAngle = game.carouselTarget = game.ballSpin = 0;
  game.ballRepeatDelay = 0;
}

void TurnCarousel() {
  if (HaveBalls()) {
    // Ten balls give 26 / 5 = 5 substeps, each a thousandth of a slot, so one slot takes about 200
    // ticks. The direction is tested again in each substep, so the angle passes the target by less
    // than one substep.
    const int substeps = (36 - game.ballCount) / 5;
    const float substep = game.ballAngleStep * 0.001f;
    for (int i = 0; i < substeps; ++i) {
      if (game.carouselAngle < game.carouselTarget)
        game.carouselAngle += substep;
      else if (game.carouselAngle > game.carouselTarget)
        game.carouselAngle -= substep;
    }
  }
  game.ballSpin += 0.1f;
}

void StepCarouselLeft() {
  if (!HaveBalls()) return;
  game.ballRepeatDelay = kRepeatDelayTicks;
  game.ballIndex = static_cast<int16_t>(game.ballIndex + 1);
  if (game.ballIndex >= game.ballCount || game.ballIndex < 0) game.ballIndex = 0;
  // The target is not wrapped with the index, so going from the last ball to the first turns one
  // slot onward, not back round the ring.
  game.carouselTarget -= game.ballAngleStep;
}

void StepCarouselRight() {
  if (!HaveBalls()) return;
  game.ballRepeatDelay = kRepeatDelayTicks;
  game.ballIndex = static_cast<int16_t>(game.ballIndex - 1);
  if (game.ballIndex < 0 || game.ballIndex >= game.ballCount)
    game.ballIndex = static_cast<int16_t>(game.ballCount - 1);
  game.carouselTarget += game.ballAngleStep;
}

void CountDownBallRepeat() {
  if (game.ballRepeatDelay > 0) --game.ballRepeatDelay;
}

void StartNewGame() {
  game.screenMode = InGame;
  game.ballInFrame = 0;
  SetUpNextBall();
  game.gameOver = 0;
  for (int16_t& mark : game.ballMarks) mark = -1;
  game.frameIndex = 0;
  for (int16_t& total : game.frameTotals) total = -1;
  game.pickingBowler = 0;
  if (BowlerCount() > 1) StartCompanyGame();
}

void ConfirmBall() {
  const int count = BowlerCount();
  // A pickingBowler outside the count is taken as the first bowler. With three bowlers, picks 0
  // and 1 move on to the next, and pick 2 starts the game.
  const int picking = game.pickingBowler >= 0 && game.pickingBowler < count ? game.pickingBowler : 0;
  game.bowlerBalls[picking] = game.ballIndex;
  if (picking + 1 < count) {
    game.pickingBowler = static_cast<int16_t>(picking + 1);
    return;
  }
  StartNewGame();
}

void StepBowlerCount(int way) {
  // The count is fixed once picking moves on, which keeps pickingBowler below it.
  if (game.pickingBowler != 0) return;
  const int next = BowlerCount() + way;
  game.bowlerCount = static_cast<int16_t>(next < 1 ? 1 : next > kMaxBowlers ? kMaxBowlers : next);
}

void NextBowlerCount() {
  if (game.pickingBowler != 0) return;
  game.bowlerCount = static_cast<int16_t>(BowlerCount() % kMaxBowlers + 1);
}
