// The recording of the game being played, kept while the game screen shows:
// its start (the game fields and the random state at the end of the tick that
// started it), its input tick by tick, where each ball began and when it
// reached the pins. At the tick the game ends ("Game Complete") the recording
// so far becomes a finished game, taken by the main thread to be written as a
// replay file; the recording goes on to the end of the game screen, so the
// last ball can still be replayed. Tick side, under gameMutex, called by
// RunProgramTick only.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/replay/input_log.h"
#include "game/shell/state/game_state.h"

// What the tick is compared with afterwards to see what it did.
struct TickBefore {
  int16_t screenMode;
  int16_t approachActive;
  int16_t gameOver;
};
TickBefore NoteTickBefore();

// Before the tick, while a game is being recorded: the input it reads.
void RecordTickInput();

// After the tick: a game started (StartNewGame is the only way onto the game
// screen), a ball was set up (the only fall of approachActive from 1 to 0 on
// the game screen is FollowCamera's SetUpNextBall), the ball reached the pins,
// the game ended, or the game screen was left (the recording stops).
void RecordTickOutcome(const TickBefore& before);

// The ball before the current one, as recorded: what the instant replay plays.
struct RecordedBall {
  const GameState* start = nullptr;  // the game fields at the end of its set-up tick
  uint32_t random = 0;
  const std::vector<InputRun>* log = nullptr;
  uint64_t firstTick = 0;         // in the log
  uint64_t ticks = 0;             // up to and including the next ball's set-up tick
  int64_t pinsReachedTick = -1;   // from its first tick; -1 when it never got there
};
// False when there is none: no ball of this game has been finished yet.
bool LastRecordedBall(RecordedBall* ball);

// A game from its start to the tick it ended, for its replay file.
struct FinishedGame {
  std::unique_ptr<GameState> start;
  uint32_t startRandom = 0;
  std::vector<InputRun> log;
  uint64_t ticks = 0;
  int16_t score = 0;
  std::unique_ptr<GameState> end;  // the game fields after its last tick
  uint64_t checkValue = 0;
};

// Set by the tick when a game has finished, cleared by TakeFinishedGame; read
// without the lock by the main loop's every pass.
extern std::atomic<bool> finishedGameWaiting;
// The finished game, once; the caller holds gameMutex.
bool TakeFinishedGame(FinishedGame* game);

// Forgets every recording (tests, tools).
void ResetGameRecorder();

// A rolling ball is at the pins once it is this near the head-pin spot: its
// front meets the head pin (ball radius 4, pin radius 2.5).
inline constexpr float kPinsReachedY = 7;
