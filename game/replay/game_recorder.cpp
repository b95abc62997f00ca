/*
 * Snapshots the game when play starts and logs the input of the ticks that follow, so that the
 * game, or its latest finished ball, can be played again. NoteTickBefore and RecordTickInput come
 * before a tick and RecordTickOutcome after it, which compares the two states to see what the tick
 * did. At game over the result goes into `finished`, and TakeFinishedGame hands it out once, with
 * finishedGameWaiting as the signal.
 */
#include "game/replay/game_recorder.h"

#include <utility>

#include "game/replay/check_value.h"
#include "game/replay/game_fields.h"
#include "game/replay/replay_file.h"
#include "game/sim/bowler_turns.h"
#include "game/sim/random_draw.h"

std::atomic<bool> finishedGameWaiting{false};

namespace {

struct BallStart {
  std::unique_ptr<GameState> state;
  uint32_t random = 0;
  uint64_t firstTick = 0;
  int64_t pinsReachedTick = -1;
  bool valid = false;

  void Take(uint64_t tick) {
    if (!state) state = std::make_unique<GameState>();
    CopyGameFields(game, *state);
    random = GameRandomState();
    firstTick = tick;
    pinsReachedTick = -1;
    valid = true;
  }
};

struct Recording {
  bool on = false;
  bool gameEnded = false;
  uint64_t checkValue = 0;
  InputLog log;
  std::unique_ptr<GameState> start;
  uint32_t startRandom = 0;
  BallStart current;   // the ball in play
  BallStart previous;  // the ball before it
};

Recording recording;
FinishedGame finished;

void StartRecording() {
  // Cached after start-up; a tool that never asked pays for it here, once.
  recording.checkValue = SimulationCheckValue();
  recording.on = true;
  recording.gameEnded = false;
  recording.log.Clear();
  // FinishGame moves this snapshot away, so after a finished game there is none left to reuse.
  if (!recording.start) recording.start = std::make_unique<GameState>();
  CopyGameFields(game, *recording.start);
  recording.startRandom = GameRandomState();
  recording.current.Take(0);
  recording.previous.valid = false;
}

void StopRecording() {
  recording.on = false;
  recording.current.valid = recording.previous.valid = false;
}

void FinishGame() {
  recording.gameEnded = true;
  finished.start = std::move(recording.start);
  finished.startRandom = recording.startRandom;
  finished.log = recording.log.runs();
  finished.ticks = recording.log.ticks();
  finished.score = GameScore();
  if (!finished.end) finished.end = std::make_unique<GameState>();
  CopyGameFields(game, *finished.end);
  finished.checkValue = recording.checkValue;
  // The row this game may take links to its file once the main thread has
  // named it.
  game.finishedGameReplay[0] = '?';
  game.finishedGameReplay[1] = '\0';
  // Raised last, once `finished` is filled, because the flag is also read without the lock.
  finishedGameWaiting = true;
}

}  // namespace

TickBefore NoteTickBefore() { return {game.screenMode, game.approachActive, game.gameOver}; }

void RecordTickInput() {
  if (recording.on) recording.log.Append(game);
}

void RecordTickOutcome(const TickBefore& before) {
  // The tick that opens the game screen is not in the log: its effects are already in the
  // snapshot.
  if (before.screenMode != InGame && game.screenMode == InGame) {
    game.finishedGameReplay[0] = '\0';
    StartRecording();
    return;
  }
  if (!recording.on) return;
  // A game longer than any replay may be is not recorded on.
  if (game.screenMode != InGame || recording.log.runs().size() >= kMaxReplayLogRuns ||
      recording.log.ticks() >= kMaxReplayTicks) {
    StopRecording();
    return;
  }
  const uint64_t ticks = recording.log.ticks();
  if (before.approachActive == 1 && game.approachActive == 0) {
    // The swap passes the older ball's buffer on for reuse, so a new ball costs one state copy,
    // not two.
    std::swap(recording.previous, recording.current);
    recording.current.Take(ticks);
  } else if (recording.current.pinsReachedTick < 0 && game.ballHoldState == 2 &&
             game.ballY < kPinsReachedY) {
    // The log already counts this tick, hence the -1: for a ball begun at 100, with 351 ticks
    // logged, this gives 250, counted from 0.
    recording.current.pinsReachedTick = static_cast<int64_t>(ticks - 1 - recording.current.firstTick);
  }
  if (before.gameOver == 0 && game.gameOver == 1 && !recording.gameEnded) FinishGame();
}

// The pointers lead into the recording itself, so they describe this ball only until the next one
// is set up.
bool LastRecordedBall(RecordedBall* ball) {
  if (!recording.on || !recording.previous.valid || !recording.current.valid) return false;
  ball->start = recording.previous.state.get();
  ball->random = recording.previous.random;
  ball->log = &recording.log.runs();
  ball->firstTick = recording.previous.firstTick;
  ball->ticks = recording.current.firstTick - recording.previous.firstTick;
  ball->pinsReachedTick = recording.previous.pinsReachedTick;
  return true;
}

bool TakeFinishedGame(FinishedGame* game) {
  if (!finishedGameWaiting) return false;
  *game = std::move(finished);
  // The move leaves the plain numbers behind; this clears them too.
  finished = FinishedGame{};
  finishedGameWaiting = false;
  return true;
}

void ResetGameRecorder() {
  StopRecording();
  recording.log.Clear();
  finished = FinishedGame{};
  finishedGameWaiting = false;
}
