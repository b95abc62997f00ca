// The game as it stands, put aside while a replay runs on `game` (the
// simulation knows no other state), and put back bit for bit.
#pragma once

#include <cstdint>
#include <memory>

#include "game/shell/state/game_state.h"

class ParkedGame {
 public:
  // Takes the game fields, the input fields and the random generator's state.
  // The program's fields (the window, the sound setting) stay where they are.
  void Park();
  // Writes back all that Park took.
  void Restore();
  bool parked() const { return parked_; }
  // While parked: the live game, where writes meant for it go meanwhile.
  GameState& live() { return *state_; }

 private:
  std::unique_ptr<GameState> state_;
  uint32_t random_ = 0;
  bool parked_ = false;
};

// Loads a game's start into `game`: its game fields and random state; the
// program's fields stay, the input fields are cleared.
void LoadGameStart(const GameState& start, uint32_t random);
