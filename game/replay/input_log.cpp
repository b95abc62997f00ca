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

void InputLog::Clear() {
  runs_.clear();
  ticks_ = 0;
}

void InputLog::Append(const GameState& state) {
  RawInput raw;
  std::memcpy(raw.keyDown, state.keyDown, sizeof raw.keyDown);
  raw.lastKeyCode = state.lastKeyCode;
  raw.left = state.leftButtonClicked;
  raw.right = state.rightButtonClicked;
  raw.mouseX = state.pendingMouseX;
  raw.mouseY = state.pendingMouseY;
  const bool same = !runs_.empty() && runs_.back().ticks < UINT32_MAX &&
                    std::memcmp(raw.keyDown, last_.keyDown, sizeof raw.keyDown) == 0 &&
                    raw.lastKeyCode == last_.lastKeyCode && raw.left == last_.left &&
                    raw.right == last_.right && raw.mouseX == last_.mouseX &&
                    raw.mouseY == last_.mouseY;
  if (same) {
    ++runs_.back().ticks;
  } else {
    // Two raw inputs can differ and still pack the same (a key at 2, not 1).
    const TickInput input = ReadTickInput(state);
    if (!runs_.empty() && runs_.back().input == input && runs_.back().ticks < UINT32_MAX)
      ++runs_.back().ticks;
    else
      runs_.push_back({input, 1});
    last_ = raw;
  }
  ++ticks_;
}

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

InputCursor::InputCursor(const std::vector<InputRun>* runs, uint64_t firstTick) : runs_(runs) {
  while (run_ < runs_->size() && firstTick >= (*runs_)[run_].ticks) {
    firstTick -= (*runs_)[run_].ticks;
    ++run_;
  }
  used_ = static_cast<uint32_t>(firstTick);
}

bool InputCursor::Next(TickInput* input) {
  if (!runs_) return false;
  while (run_ < runs_->size() && used_ >= (*runs_)[run_].ticks) {
    ++run_;
    used_ = 0;
  }
  if (run_ >= runs_->size()) return false;
  *input = (*runs_)[run_].input;
  ++used_;
  return true;
}
