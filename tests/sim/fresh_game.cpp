/*
 * Gives simulation tests a known starting point and a way to see which sounds were asked for.
 * ResetToFreshGame rewrites the global game state, and CueRecorder routes sound cues into a list
 * for as long as it lives.
 */
#include "tests/sim/fresh_game.h"

#include <algorithm>

#include "game/shell/game_state.h"
#include "game/sim/lane_oil.h"
#include "game/sim/pinsetter.h"
#include "game/sim/random_draw.h"
#include "game/sim/sound_cue.h"

namespace {

// Shared by all recorders, since the sink is a plain function without an object. Only one recorder
// may live at a time: a second would clear this list and save RecordCue as the previous sink.
std::vector<std::string> recordedCues;
CueSink previousSink = nullptr;

void RecordCue(const char* file) { recordedCues.emplace_back(file); }

}  // namespace

void ResetToFreshGame(uint32_t seed) {
  game = GameState{};
  game.quitRequested = 0;
  game.ballIndex = 0;
  game.entryRow = -1;
  // Comes before the two calls at the end, so that any random draw they make follows from the
  // seed.
  SeedGameRandom(seed);

  game.screenMode = TitleMenu;
  game.cursorX = 512;
  game.cursorY = 384;
  game.cursorSpin = 0;
  game.confirmLatch = game.escapeLatch = 0;
  game.rightLatch = game.leftLatch = game.upLatch = game.downLatch = 0;
  game.menuHover = game.showCursorReadout = 0;
  game.backdropScroll = game.backdropPhase = -16;
  game.titleSpin = 0;
  game.titleChoice = 0;
  game.optionsRow = 0;
  game.pinStyle = 1;
  game.laneDetail = 3;
  game.ballMenuChoice = 1;
  game.carouselAngle = game.carouselTarget = game.ballSpin = 0;
  game.ballRepeatDelay = 0;
  game.placeholderClock = 0;
  game.pinViewHeld = 0;
  game.leftButtonClicked = game.rightButtonClicked = 0;
  for (int i = 0; i < 10; ++i) {
    game.deckSpots[i][0] = kPinSpots[i][0];
    game.deckSpots[i][1] = kPinSpots[i][1];
    game.deckSpots[i][2] = 29;
    game.pins[i].inPlay = 1;
  }
  SetUpNextBall();
  GenerateLaneOil();
}

CueRecorder::CueRecorder() {
  recordedCues.clear();
  previousSink = SetCueSink(RecordCue);
}

CueRecorder::~CueRecorder() { SetCueSink(previousSink); }

// Refers to the live list, so later cues and Clear show through it.
const std::vector<std::string>& CueRecorder::cues() const { return recordedCues; }

int CueRecorder::Count(const std::string& file) const {
  return static_cast<int>(std::count(recordedCues.begin(), recordedCues.end(), file));
}

void CueRecorder::Clear() { recordedCues.clear(); }
