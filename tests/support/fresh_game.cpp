#include "tests/support/fresh_game.h"

#include <algorithm>

#include "game/menus/high_scores.h"
#include "game/shell/state/game_state.h"
#include "game/menus/starting_values.h"
#include "game/sim/lane_oil.h"
#include "game/sim/pinsetter.h"
#include "game/sim/random_draw.h"
#include "game/sim/sound_cue.h"

namespace {

std::vector<std::string> recordedCues;
CueSink previousSink = nullptr;

void RecordCue(const char* file) { recordedCues.emplace_back(file); }

}  // namespace

void ResetToFreshGame(uint32_t seed) {
  // A finished game saves its table when the initials end; never into the
  // folder the tests run in.
  highScoreFileName = "/nonexistent-quorvex-folder/highscores.dat";
  game = GameState{};
  game.quitRequested = 0;
  game.ballIndex = 0;
  game.entryRow = -1;
  SeedGameRandom(seed);

  SetStartingValues();
  SetUpNextBall();
  GenerateLaneOil();
}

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
