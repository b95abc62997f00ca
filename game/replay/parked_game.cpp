/*
 * Saves and restores the global game around a replay, with the random state beside the fields so
 * that later draws come out the same.
 */
#include "game/replay/parked_game.h"

#include "game/replay/game_fields.h"
#include "game/replay/input_log.h"
#include "game/sim/random_draw.h"

void ParkedGame::Park() {
  if (!state_) state_ = std::make_unique<GameState>();
  CopyGameFields(game, *state_);
  CopyInputFields(game, *state_);
  random_ = GameRandomState();
  parked_ = true;
}

void ParkedGame::Restore() {
  // A second Restore does nothing, so it can't overwrite newer play with an old state.
  if (!parked_) return;
  CopyGameFields(*state_, game);
  CopyInputFields(*state_, game);
  SeedGameRandom(random_);
  parked_ = false;
}

void LoadGameStart(const GameState& start, uint32_t random) {
  CopyGameFields(start, game);
  WriteTickInput(TickInput{}, game);
  SeedGameRandom(random);
}
