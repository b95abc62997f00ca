// The game's run from start to exit: start-up in its fixed order, the main
// loop, shutdown, the frame-rate box. Every step it calls is a hook, so a
// test can run the whole sequence against fakes; main() passes the real ones.
#pragma once

#include <cstdint>

#include "game/menus/high_scores.h"
#include "platform/sdl/sdl_events.h"

struct MainLoopHooks {
  bool (*pollEvent)(WindowEvent* event) = nullptr;  // one event, never waits
  void (*dispatchEvent)(const WindowEvent& event) = nullptr;
  int (*drawFrame)() = nullptr;  // 0 ends the loop without a swap
  void (*swapBuffers)() = nullptr;
  HighScoreWriter writeHighScores = nullptr;  // the tick's requested save, lock released
  void (*saveFinishedGame)() = nullptr;       // a finished game's replay file, if any; optional
};

struct GameProgram {
  void (*loadHighScores)() = nullptr;
  void (*constructModels)() = nullptr;
  bool (*loadModels)() = nullptr;
  void (*openSoundCues)() = nullptr;
  bool (*loadSettingsAndCreateWindow)(const char* title) = nullptr;  // true: a window
  void (*generateLaneOil)() = nullptr;
  // Optional: the replays' start-up before the timer (replay_start.h); false
  // ends the run (the reason has been shown).
  bool (*prepareReplays)() = nullptr;
  bool (*startTimer)() = nullptr;
  void (*stopTimer)() = nullptr;
  void (*destroyGameWindow)() = nullptr;
  void (*closeSoundCues)() = nullptr;
  int64_t (*clockSeconds)() = nullptr;
  MainLoopHooks loop;
};

// Runs while quitRequested is 0, one pass at a time. Each pass first writes
// the replay of a game that has finished, if any, then the high-score save
// the tick requested, if any, both outside gameMutex (saveFinishedGame,
// SaveRequestedHighScores); then a waiting event is handled (a Quit event
// sets quitRequested) and nothing is drawn; with none waiting, a frame is
// drawn when the window is not minimised, then the buffers are swapped either
// way. A request still pending when the loop ends is left to the shutdown
// save, which writes the newer table. Returns the number of swaps.
int32_t RunMainLoop(const MainLoopHooks& hooks);

// The exit code: 0 (a normal quit, a failed model load, no window, a timer
// that would not start), or 1 when prepareReplays refuses the run (a replay
// file asked for on the command line that cannot be played).
int RunGame(const GameProgram& program);
