/*
 * Bowls a fixed, repeatable game through the program's tick and copies the sheet and the state
 * hash at the moment the game ends, before another tick can change them.
 */
#include "tests/game/replay/replay_games.h"

#include "game/replay/game_fields.h"
#include "game/replay/program_tick.h"
#include "game/shell/state/game_state.h"

BallPlan ReplayPlan(int ball) {
  BallPlan plan;
  // The ball number alone decides the plan: ball 4 gets 814 left ticks, 50 up ticks and slow key
  // '5'.
  plan.leftTicks = 650 + 41 * (ball % 8);
  plan.upTicks = 50 * (ball % 3);
  plan.aimTicks = 470 + 13 * (ball % 6);
  plan.powerTicks = 620 + 31 * (ball % 5);
  plan.wristTicks = 390 + 19 * (ball % 7);
  if (ball % 3 == 1) {
    plan.slowKey = '1' + ball % 7;
    plan.slowFromTick = 900;
    plan.slowTicks = 700;
  }
  return plan;
}

bool PlayRecordedGame(GameDriver& driver, PlayedGame* played) {
  driver.runTick = RunProgramTick;
  bool ended = false;
  driver.beforeTick = [&](long) {
    // The state between the tick that ended the game and the next one.
    if (!ended && game.gameOver == 1) {
      ended = true;
      played->hashAtTheEnd = HashGameFields(game);
      played->ballMarks.assign(game.ballMarks, game.ballMarks + 21);
      played->frameTotals.assign(game.frameTotals, game.frameTotals + 10);
    }
  };
  driver.ClearGameRecord();
  const bool ok = driver.StartGameFromTitle() && driver.BowlGame(ReplayPlan);
  // The hook refers to the local ended, so it must not outlive this call.
  driver.beforeTick = nullptr;
  played->pinsPerBall = driver.pinsPerBall();
  return ok && ended;
}
