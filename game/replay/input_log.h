// What a tick reads from outside the game, tick by tick, run-length encoded:
// a held key, or no input at all, is one run however long it lasts, so the
// log grows with what the player does, not with time.
#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/state/game_state.h"

// The input fields as one tick finds them: the keys down (bit k % 8 of byte
// k / 8 for keyDown[k] != 0; the tick only ever asks whether a key is down),
// the last key code, the click latches and the mouse motion not yet read.
struct TickInput {
  uint8_t keys[32] = {};
  uint8_t lastKeyCode = 0;
  uint8_t clicks = 0;  // bit 0 left, bit 1 right
  int32_t mouseX = 0;
  int32_t mouseY = 0;

  bool operator==(const TickInput&) const = default;
  bool KeyDown(int key) const { return (keys[key >> 3] >> (key & 7)) & 1; }
};

inline constexpr uint8_t kLeftClick = 1;
inline constexpr uint8_t kRightClick = 2;

TickInput ReadTickInput(const GameState& state);
// Every input field, as the tick will read it.
void WriteTickInput(const TickInput& input, GameState& state);

// `ticks` ticks in a row that read the same input.
struct InputRun {
  TickInput input;
  uint32_t ticks = 0;
};

// The log of one game as it is recorded. Appending costs one comparison of
// the input fields with the last tick's; only a change packs a new run.
class InputLog {
 public:
  void Clear();
  // One more tick, reading the input fields of `state`.
  void Append(const GameState& state);
  uint64_t ticks() const { return ticks_; }
  const std::vector<InputRun>& runs() const { return runs_; }
  // The runs of the first `ticks` ticks, the last one cut to fit.
  std::vector<InputRun> FirstTicks(uint64_t ticks) const;

 private:
  struct RawInput {
    uint8_t keyDown[256];
    uint8_t lastKeyCode, left, right;
    int32_t mouseX, mouseY;
  };
  std::vector<InputRun> runs_;
  uint64_t ticks_ = 0;
  RawInput last_{};
};

// Walks runs tick by tick from a given tick.
class InputCursor {
 public:
  InputCursor() = default;
  InputCursor(const std::vector<InputRun>* runs, uint64_t firstTick);
  // False once the runs are used up.
  bool Next(TickInput* input);

 private:
  const std::vector<InputRun>* runs_ = nullptr;
  size_t run_ = 0;
  uint32_t used_ = 0;  // ticks of runs_[run_] already given out
};
