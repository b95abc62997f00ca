// Records every sound cue played while it lives, by file name; restores the
// previous sink after.
#pragma once

#include <string>
#include <vector>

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
