/*
 * Packs the input fields of a tick into a TickInput, stores equal neighbours as one run, and reads
 * the runs back tick by tick. InputLog does the recording and InputCursor the walking, while
 * WriteTickInput puts an input back into a state for the simulation to read.
 */
#include "game/replay/input_log.h"

#include <cstring>

TickInput ReadTickInput(const GameState& state) {
  TickInput input;
  for (int key = 0; key < 256; ++key)
    if (state.keyDown[key] != 0) input.keys[key >> 3] |= static_cast<uint8_t>(1u << (key & 7));
  input.lastKeyCode = state.lastKeyCode;
  input.clicks = static_cast<uint8_t>((state.leftButtonClicked ? kLeftClick : 0) |
                                      (state.rightButtonClicked ? kRightClick : 0));
  input.mouseX = state.pendingMouseX;
  input.mouseY = state.pendingMouseY;
  return input;
}

void WriteTickInput(const TickInput& input, GameState& state) {
  for (int key = 0; key < 256; ++key) state.keyDown[key] = input.KeyDown(key) ? 1 : 0;
  state.lastKeyCode = input.lastKeyCode;
  state.leftButtonClicked = (input.clicks & kLeftClick) ? 1 : 0;
  state.rightButtonClicked = (input.clicks & kRightClick) ? 1 : 0;
  state.pendingMouseX = input.mouseX;
  state.pendingMouseY = input.mouseY;
}

// last_ may stay stale, since Append doesn't consult it while there are no runs.
void InputLog::Clear() {
  runs_.clear();
  ticks_ = 0;
}

void InputLog::Append(const GameState& state) {
  ++ticks_;
  const bool sameRaw = !runs_.empty() && state.lastKeyCode == last_.lastKeyCode &&
                       state.leftButtonClicked == last_.left &&
                       state.rightButtonClicked == last_.right && state.pendingMouseX == last_.mouseX &&
                       state.pendingMouseY == last_.mouseY &&
                       std::memcmp(state.keyDown, last_.keyDown, sizeof last_.keyDown) == 0;
  // A run whose counter is full is not extended, as it would wrap to 0; a new run with the same
  // input follows it.
  if (sameRaw && runs_.back().ticks < UINT32_MAX) {
    ++runs_.back().ticks;
    return;
  }
  std::memcpy(last_.keyDown, state.keyDown, sizeof last_.keyDown);
  last_.lastKeyCode = state.lastKeyCode;
  last_.left = state.leftButtonClicked;
  last_.right = state.rightButtonClicked;
  last_.mouseX = state.pendingMouseX;
  last_.mouseY = state.pendingMouseY;
  // Two raw inputs can differ and still pack the same (a key at 2, not 1).
  const TickInput input = ReadTickInput(state);
  if (!runs_.empty() && runs_.back().input == input && runs_.back().ticks < UINT32_MAX)
    ++runs_.back().ticks;
  else
    runs_.push_back({input, 1});
}

// Runs of 5, 3 and 10 ticks cut to 7 give 5 and 2; asking for more than the log holds returns all
// of it.
std::vector<InputRun> InputLog::FirstTicks(uint64_t ticks) const {
  std::vector<InputRun> first;
  for (const InputRun& run : runs_) {
    if (ticks == 0) break;
    InputRun cut = run;
    if (cut.ticks > ticks) cut.ticks = static_cast<uint32_t>(ticks);
    ticks -= cut.ticks;
    first.push_back(cut);
  }
  return first;
}

// With runs of 5 and 3 ticks, first tick 6 lands in the second run with 1 tick used. The cursor
// keeps only the pointer, so the vector must outlive it.
InputCursor::InputCursor(const std::vector<InputRun>* runs, uint64_t firstTick) : runs_(runs) {
  while (run_ < runs_->size() && firstTick >= (*runs_)[run_].ticks) {
    firstTick -= (*runs_)[run_].ticks;
    ++run_;
  }
  used_ = static_cast<uint32_t>(firstTick);
}

bool InputCursor::Next(TickInput* input) {
  if (!runs_) return false;
  // A loop rather than an `if`, so that runs of zero ticks are passed over too.
  while (run_ < runs_->size() && used_ >= (*runs_)[run_].ticks) {
    ++run_;
    used_ = 0;
  }
  if (run_ >= runs_->size()) return false;
  *input = (*runs_)[run_].input;
  ++used_;
  return true;
}
