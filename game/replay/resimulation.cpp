/*
 * Plays a replay's whole input through GameTick on the global game and compares the end with what
 * the file recorded. ResimulateReplay parks the live game and silences the cues around Play, which
 * stops at the first fault and leaves its reason in the outcome. Balls are found by comparing the
 * mark sheet before and after each tick.
 */
#include "game/replay/resimulation.h"

#include <cstring>

#include "game/menus/game_tick.h"
#include "game/replay/game_fields.h"
#include "game/replay/input_log.h"
#include "game/replay/parked_game.h"
#include "game/sim/bowler_turns.h"
#include "game/sim/sound_cue.h"

namespace {

// The sheet of the bowler who was up before the tick: still the current one,
// or put away when his frame ended in it.
const int16_t* SheetOf(int bowler) {
  // A bowler's marks are read from the game's own sheet while he is up, and from bowlerMarks once
  // another has taken his place.
  if (BowlerCount() < 2 || bowler == game.currentBowler || bowler < 0 || bowler >= kMaxBowlers)
    return game.ballMarks;
  return game.bowlerMarks[bowler];
}

// The balls scored by the tick just run: a slot of the bowler's sheet that
// was empty before it.
void NoteScoredBalls(const int16_t (&before)[kBallSlots], int16_t bowler,
                     std::vector<BallResult>& balls) {
  const int16_t* after = SheetOf(bowler);
  for (int slot = 0; slot < kBallSlots; ++slot) {
    if (before[slot] != -1 || after[slot] == -1) continue;
    BallResult ball;
    ball.bowler = BowlerCount() < 2 ? 0 : bowler;
    // Nine frames have two slots each and the tenth has the rest: slot 5 is frame 3, ball 2, and
    // slot 19 is frame 10, ball 2.
    ball.frame = static_cast<int16_t>(slot >= 18 ? 10 : slot / 2 + 1);
    ball.ball = static_cast<int16_t>(slot >= 18 ? slot - 17 : slot % 2 + 1);
    ball.pins = game.pinsKnocked;
    ball.mark = after[slot];
    balls.push_back(ball);
  }
}

// The game played out; the first fault in `outcome.refusal`.
void Play(const Replay& replay, ReplayOutcome& outcome) {
  LoadGameStart(*replay.start, replay.startRandom);
  if (game.screenMode != InGame || game.gameOver != 0) {
    outcome.refusal = "its start is not the start of a game";
    return;
  }
  InputCursor cursor(&replay.log, 0);
  TickInput input;
  for (uint64_t tick = 1; cursor.Next(&input); ++tick) {
    int16_t before[kBallSlots];
    // Copied before the tick, together with the bowler, because GameTick may change both.
    std::memcpy(before, game.ballMarks, sizeof before);
    const int16_t bowler = game.currentBowler;
    WriteTickInput(input, game);
    GameTick();
    NoteScoredBalls(before, bowler, outcome.balls);
    if (game.screenMode != InGame) {
      outcome.refusal = "its game leaves the game screen at tick " + std::to_string(tick);
      return;
    }
    // The game may end on the last tick only; input left over after the end means the file and the
    // game disagree.
    if (game.gameOver != 0 && tick != replay.ticks) {
      outcome.refusal = "its game ends at tick " + std::to_string(tick) + ", before its input does";
      return;
    }
  }
  if (game.gameOver == 0) {
    outcome.refusal = "its input ends before its game does";
    return;
  }
  std::memcpy(outcome.frameTotals, game.frameTotals, sizeof outcome.frameTotals);
  outcome.bowlerCount = static_cast<int16_t>(BowlerCount());
  for (int b = 0; b < outcome.bowlerCount; ++b) outcome.bowlerTotals[b] = FinalTotalOf(b);
  outcome.score = GameScore();
  outcome.finalHash = HashGameFields(game);
  if (outcome.score != replay.score) {
    outcome.refusal = "played again it scores " + std::to_string(outcome.score) +
                      ", its file says " + std::to_string(replay.score);
    return;
  }
  if (outcome.finalHash != replay.finalHash) {
    outcome.refusal = "played again it ends in another state than the one recorded";
    return;
  }
  outcome.sound = true;
}

}  // namespace

ReplayOutcome ResimulateReplay(const Replay& replay) {
  ReplayOutcome outcome;
  ParkedGame parked;
  parked.Park();
  // The earlier sink is kept and put back after Play, whichever way Play returns.
  const CueSink sink = SetCueSink(nullptr);
  Play(replay, outcome);
  SetCueSink(sink);
  parked.Restore();
  return outcome;
}
