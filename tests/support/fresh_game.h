// Test helpers for the tick-side code: a game state as the program has it just
// before its first tick, and a recorder of sound cues.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// game = GameState{}, the renderer set-up's starting values written by hand
// (it needs GL itself), the random generator seeded with `seed`, the first
// SetUpNextBall and the lane oil: the title menu, ready for the first tick.
void ResetToFreshGame(uint32_t seed = 1);

// Records every cue played while it lives; restores the previous sink after.
class CueRecorder {
 public:
  CueRecorder();
  ~CueRecorder();
  CueRecorder(const CueRecorder&) = delete;
  CueRecorder& operator=(const CueRecorder&) = delete;

  const std::vector<std::string>& cues() const;
  int Count(const std::string& file) const;
  void Clear();
};
