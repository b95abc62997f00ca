// The state every subsystem of the game shares: one plain struct, one
// instance (`game`) for the whole run.
//
// Threads: the timer thread runs GameTick holding `gameMutex` for the whole
// tick; the window's event handling writes the input fields under the same
// mutex; a frame copies the state under it (see game/shell/state/frame_view.h)
// and draws from the copy with the mutex released. Nothing else touches
// `game` once the timer runs. Tests drive GameTick directly, without the lock.
//
// Field names, types and units are the game's own vocabulary; each group names
// the module that writes it. A field without a value here starts at zero; the
// renderer set-up gives it its starting value before the first tick, through
// SetStartingValues (the menus and the deck) and SetUpNextBall (every ball),
// where each module puts back its own fields.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "game/shell/state/lane_geometry.h"

// A copyable atomic int, so `GameState` stays a plain struct that can be
// copied whole while the requests between the threads (quit, save) still
// cross them without a race.
struct AtomicFlag {
  std::atomic<int32_t> value{0};
  AtomicFlag() = default;
  AtomicFlag(const AtomicFlag& other) : value(other.value.load()) {}
  AtomicFlag& operator=(const AtomicFlag& other) {
    value.store(other.value.load());
    return *this;
  }
  AtomicFlag& operator=(int32_t v) {
    value.store(v);
    return *this;
  }
  operator int32_t() const { return value.load(); }
};

// Bowlers sharing the lane at most.
inline constexpr int kMaxBowlers = 6;

// A score sheet's ball marks: two balls in each of nine frames, three in the tenth.
inline constexpr int kBallSlots = 21;

// Room for a replay's file name under replays/ ("20261218-194512-187.qvr"),
// its terminator included.
inline constexpr int kReplayNameSize = 32;

// What a replay playing on `game` asks of the frame: written by the playback
// (game/replay) under gameMutex, copied by the frame view. Outside the field
// list: it belongs to the program, not to the game being replayed.
struct ReplayShow {
  int16_t caption = 0;     // 1 while a replay plays: "REPLAY" is shown
  int16_t deckCamera = 0;  // 1: the camera beside the pin deck instead of the follow camera
};

enum ScreenMode : int16_t {
  InGame = 0,
  TitleMenu = 1,
  BallSelect = 2,
  Options = 3,
  HighScores = 4,
};

// One pin of the rack (game/sim/pins.*), its fields listed as the state's are.
#define QV_PIN_FIELDS(X)                                                      \
  X(float, x, , 0)        /* lateral position, lane units */                  \
  X(float, y, , 0)        /* along the lane, 0 = head-pin spot */             \
  X(float, z, , 0)        /* centre height: 7.5 standing, 2.5 lying, 29 lifted */ \
  X(float, vx, , 0)                                                           \
  X(float, vy, , 0)                                                           \
  X(int16_t, yaw, , 0)    /* drawing only: multiple of 10 degrees */          \
  X(float, tilt, , 0)     /* lean, degrees, -90..90 */                        \
  X(float, tiltRate, , 0)                                                     \
  X(float, leanDir, , 0)  /* lean direction about the vertical axis, degrees */ \
  X(float, leanDirRate, , 0)                                                  \
  X(int16_t, inPlay, , 0) /* on the lane for this ball */                     \
  X(float, pitDepth, , 0) /* sinking below the deck in the pit, 0..-50 */     \
  X(float, vz, , 0)                                                           \
  X(int16_t, knocked, , 0)                                                    \
  X(int16_t, landed, , 0)

#define QV_DECLARE_FIELD(type, name, dims, ...) type name dims = __VA_ARGS__;

struct Pin {
  QV_PIN_FIELDS(QV_DECLARE_FIELD)
};


// Every field but the requests between the threads and the replay show, in groups, each as
//   X(type, name, array dimensions or nothing, initial value)
// so that tools walk the whole state by name (the capture runner's dump and
// set) and the struct below is made from the same list. An initial value of {}
// is zero until a module's reset gives the field its starting value.
#define QV_GAME_STATE_FIELDS(X)                                               \
  /* Program entry (game/shell) */                                            \
  /* Window input (platform event pump, under gameMutex) */                   \
  X(uint8_t, keyDown, [256], {})               /* by Win32 virtual-key code */ \
  X(uint8_t, lastKeyCode, , 0)                 /* latest key press, auto-repeats included */ \
  X(uint8_t, leftButtonClicked, , 0)                                          \
  X(uint8_t, rightButtonClicked, , 0)                                         \
  X(uint8_t, windowActive, , 1)                /* 0 only while minimised */   \
  X(uint8_t, fullScreen, , 1)                                                 \
  /* Mouse motion since the tick last read it, in pixels (right and down */   \
  /* positive). Stands in for reading the pointer and re-centring it at */    \
  /* (320, 240): the menu cursor consumes and zeroes it. */                   \
  X(int32_t, pendingMouseX, , 0)                                              \
  X(int32_t, pendingMouseY, , 0)                                              \
  /* Settings (settings/) */                                                  \
  X(uint8_t, soundEnabled, , 1)                                               \
  X(int16_t, screenWidth, , 1024)                                             \
  X(int16_t, screenHeight, , 768)                                             \
  /* Asset catalogue: the ball probe (game/shell) */                          \
  X(int16_t, ballCount, , 0)                                                  \
  X(float, ballAngleStep, , 0)                                                \
  /* Tick and phases (game/sim) */                                            \
  X(int16_t, ballHoldState, , {})              /* 0 on the rack, 1 held, 2 released */ \
  X(int16_t, throwStage, , {})                 /* 0 free, 1 aim, 2 power, 3 wrist, 4 thrown */ \
  X(int16_t, approachActive, , {})                                            \
  X(int16_t, ballReturnStage, , {})            /* 0 lane, 1 lift, 2 into the return, 3 gone */ \
  X(float, timeScale, , {})                                                   \
  X(float, timeScaleTarget, , {})                                             \
  X(float, cameraX, , {})                                                     \
  X(float, cameraY, , {})                                                     \
  X(float, cameraHeight, , {})                                                \
  X(float, cameraSpeed, , 0)                                                  \
  X(float, scoreSheetSlide, , {})              /* 0 shown, 200 hidden */      \
  /* Lane oil (game/sim/lane_oil.*) */                                        \
  X(float, laneOil, [kLaneOilCells], {})       /* [row][column], row 0 next to the deck */ \
  X(int16_t, oilCell, , {})                                                   \
  X(int16_t, prevOilCell, , {})                                               \
  X(int16_t, ballOnOil, , {})                                                 \
  /* Ball (game/sim/ball_motion.*) */                                         \
  X(float, ballX, , {})                                                       \
  X(float, ballY, , {})                                                       \
  X(float, ballHeight, , {})                                                  \
  X(float, ballSpeed, , 0)                                                    \
  X(float, ballSideSpeed, , 0)                                                \
  X(float, ballVertSpeed, , 0)                                                \
  X(float, hookAccel, , 0)                                                    \
  X(float, ballRollAngle, , {})                                               \
  X(float, gutterRollAngle, , {})                                             \
  X(int16_t, ballInGutter, , {})                                              \
  X(int16_t, ballInPit, , {})                                                 \
  X(float, returnBallX, , {})                                                 \
  X(float, returnBallHeight, , {})                                            \
  X(float, returnBallY, , {})                                                 \
  X(float, returnBallSpeed, , {})                                             \
  X(float, returnBallRoll, , {})                                              \
  /* Pins (game/sim/pins.*) */                                                \
  X(Pin, pins, [10], {})                                                      \
  X(int16_t, pinsKnocked, , {})                                               \
  X(int16_t, pinHitSounded, , {})                                             \
  /* Scoring (game/sim/scoring.*) */                                          \
  X(int16_t, frameIndex, , 0)                                                 \
  X(int16_t, ballInFrame, , 0)                                                \
  X(int16_t, ballMarks, [kBallSlots], {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, \
                                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1})  \
  X(int16_t, frameTotals, [10], {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1})   \
  X(int16_t, gameOver, , 0)                                                   \
  /* Pinsetter (game/sim/pinsetter.*) */                                      \
  X(float, deckTimer, , {})                                                   \
  X(float, deckSpots, [10][3], {})             /* x, y, deck height above the spot */ \
  X(float, sweeperY, , {})                                                    \
  X(float, sweeperHeight, , {})                                               \
  X(int16_t, sweeperStage, , {})                                              \
  /* Approach, aim and release (game/sim/approach.*) */                       \
  X(float, aimX, , -kLaneEdgeX)                                               \
  X(float, aimY, , kAimStartY)                                                \
  X(float, aimStep, , {})                                                     \
  X(float, aimRise, , {})                                                     \
  X(int16_t, aimDir, , {})                                                    \
  X(int16_t, aimTickCount, , 0)                                               \
  X(float, power, , {})                                                       \
  X(float, powerStep, , {})                                                   \
  X(int16_t, powerDir, , {})                                                  \
  X(float, wristAngle, , {})                                                  \
  X(float, wristStep, , {})                                                   \
  X(int16_t, wristDir, , {})                                                  \
  X(float, approachProgress, , 0)                                             \
  X(int16_t, stepIndex, , 0)                                                  \
  X(float, stepMarks, [5], {})                                                \
  X(float, swingRate, , 1)                                                    \
  X(float, bowlerX, , {})                                                     \
  X(float, bowlerY, , {})                                                     \
  X(float, armSwingAngle, , {})                                               \
  X(float, upperArmAngle, , {})                                               \
  X(float, elbowAngle, , {})                                                  \
  X(float, handBendAngle, , {})                                               \
  X(int16_t, followThroughDone, , {})                                         \
  X(int16_t, swingTargets, [5], {})                                           \
  X(float, armHeight, , {})                                                   \
  /* In-game view keys (read by the tick, drawn by game/render) */            \
  X(int16_t, pinViewHeld, , {})                                               \
  X(int16_t, cameraView, , {})                                                \
  /* Screen flow and menu cursor (game/menus) */                              \
  X(int16_t, screenMode, , {})                                                \
  X(float, cursorX, , {})                                                     \
  X(float, cursorY, , {})                                                     \
  X(float, cursorSpin, , {})                                                  \
  X(int16_t, menuHover, , {})                                                 \
  X(int16_t, confirmLatch, , {})                                              \
  X(int16_t, escapeLatch, , {})                                               \
  X(int16_t, rightLatch, , {})                                                \
  X(int16_t, leftLatch, , {})                                                 \
  X(int16_t, upLatch, , {})                                                   \
  X(int16_t, downLatch, , {})                                                 \
  X(float, backdropScroll, , {})                                              \
  X(float, backdropPhase, , {})                                               \
  X(float, titleSpin, , {})                                                   \
  X(int16_t, showCursorReadout, , {})                                         \
  X(int16_t, titleChoice, , {})                                               \
  X(int16_t, optionsRow, , {})                                                \
  X(int16_t, pinStyle, , {})                   /* 0 Woodgrain, 1 Standard, 2 Lotto, 3 Night Glow */ \
  X(int16_t, laneDetail, , {})                 /* 0 Low .. 3 Ultimate */      \
  /* Ball selection (game/menus/ball_select.*) */                             \
  X(int16_t, ballIndex, , 0)                                                  \
  X(int16_t, ballMenuChoice, , {})                                            \
  X(float, carouselAngle, , {})                                               \
  X(float, carouselTarget, , {})                                              \
  X(float, ballSpin, , {})                                                    \
  X(int16_t, ballRepeatDelay, , {})                                           \
  /* High scores (game/menus/high_scores.*) */                                \
  X(int16_t, highScores, [10], {})                                            \
  X(char, highScoreInitials, [10][3], {})                                     \
  X(int16_t, entryRow, , -1)                                                  \
  X(int16_t, entryPos, , 0)                                                   \
  X(int16_t, placeholderClock, , {})                                          \
  /* Each row's replay (game/menus/high_scores.*, proven by game/replay) */   \
  X(char, highScoreReplays, [10][kReplayNameSize], {}) /* file under replays/, "" none, "?" being written */ \
  X(int16_t, highScoreProven, [10], {})        /* 1: that file re-scores to the row's score */ \
  X(char, finishedGameReplay, [kReplayNameSize], {}) /* the game just finished: "?" being written */ \
  /* Hints (game/menus/hints.*) */                                            \
  X(int16_t, idleTicks, , 0)                   /* since the player last acted, up to 8000 */ \
  X(int16_t, hintPhase, , 0)                   /* the phase's Hint, shown or not */ \
  X(int16_t, hintShown, , 0)                   /* the Hint the frame draws */ \
  X(int16_t, learnerGame, , 1)                 /* the game on screen shows every hint */ \
  X(int16_t, gameCompletedInRun, , 0)                                         \
  /* Fast-forward (game/menus/fast_forward.*) */                              \
  X(int16_t, fastForwarding, , 0)              /* it applied at the end of the last tick */ \
  /* The company on the lane (game/sim/bowler_turns.*, game/menus): with one */ \
  /* bowler none of these is read, and a replay or a state hash leaves them */ \
  /* out (game/replay/game_fields.h). The sheet above is the current */      \
  /* bowler's; the others wait here. */                                      \
  X(int16_t, bowlerCount, , 1)                 /* 1..kMaxBowlers, chosen on the ball selection */ \
  X(int16_t, pickingBowler, , 0)               /* whose ball the carousel picks */ \
  X(int16_t, currentBowler, , 0)               /* whose sheet is the one above */ \
  X(int16_t, bowlerBalls, [kMaxBowlers], {})   /* each bowler's ball for the game */ \
  X(int16_t, bowlerMarks, [kMaxBowlers][kBallSlots], {}) \
  X(int16_t, bowlerTotals, [kMaxBowlers][10], {}) \
  X(int16_t, bowlerFrameIndex, [kMaxBowlers], {}) \
  X(int16_t, bowlerBallInFrame, [kMaxBowlers], {}) \
  X(int16_t, bowlerGameOver, [kMaxBowlers], {}) \
  X(char, bowlerInitials, [kMaxBowlers][3], {}) /* typed at his last high score, "" none */ \
  X(int16_t, entryBowler, , -1)                /* whose initials are being typed */ \
  X(int16_t, entryQueue, [kMaxBowlers], {})    /* bowlers still to enter theirs, best first */ \
  X(int16_t, entryQueueLength, , 0)

struct GameState {
  // Program entry (game/shell): set by the main loop or a menu's Quit; read
  // on both threads.
  AtomicFlag quitRequested;
  // The tick asks the main loop to save the high-score table; set by the tick,
  // cleared by the main loop when it has taken the copy to write.
  AtomicFlag highScoreSaveRequested;
  ReplayShow replayShow;
  QV_GAME_STATE_FIELDS(QV_DECLARE_FIELD)
};

// The one instance for the run.
extern GameState game;

// Held by the timer thread for a whole tick, by the event pump while it writes
// input, and by a frame while it copies the state.
extern std::mutex gameMutex;
