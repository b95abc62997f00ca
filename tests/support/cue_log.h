// Records the sound cues played while it lives.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/sim/sound_cue.h"

class CueLog {
 public:
  CueLog() {
    Cues().clear();
    previous_ = SetCueSink([](const char* file) { Cues().emplace_back(file); });
  }
  ~CueLog() { SetCueSink(previous_); }
  CueLog(const CueLog&) = delete;
  CueLog& operator=(const CueLog&) = delete;

  const std::vector<std::string>& all() const { return Cues(); }
  int Count(const std::string& file) const {
    return static_cast<int>(std::count(Cues().begin(), Cues().end(), file));
  }

 private:
  // One function-local static list serves every CueLog, because the captureless lambda given to
  // SetCueSink has no object to write to; hence the constructor clears what an earlier log left,
  // and logs alive together would share it.
  static std::vector<std::string>& Cues() {
    static std::vector<std::string> cues;
    return cues;
  }
  CueSink previous_ = nullptr;
};
