/*
 * Swaps in a sink that appends each cue's file name to a file-wide list and later puts the
 * displaced sink back; there is one list and one saved sink, so recorders must not overlap in
 * lifetime.
 */
#include "tests/support/cue_recorder.h"

#include <algorithm>

#include "game/sim/sound_cue.h"

namespace {

std::vector<std::string> recordedCues;
CueSink previousSink = nullptr;

void RecordCue(const char* file) { recordedCues.emplace_back(file); }

}  // namespace

CueRecorder::CueRecorder() {
  recordedCues.clear();
  previousSink = SetCueSink(RecordCue);
}

CueRecorder::~CueRecorder() { SetCueSink(previousSink); }

const std::vector<std::string>& CueRecorder::cues() const { return recordedCues; }

int CueRecorder::Count(const std::string& file) const {
  return static_cast<int>(std::count(recordedCues.begin(), recordedCues.end(), file));
}

void CueRecorder::Clear() { recordedCues.clear(); }
