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

// A copyable atomic int, so `GameState` stays a plain struct that the frame can
// copy whole while the quit request still crosses threads without a race.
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

enum ScreenMode : int16_t {
  InGame = 0,
  TitleMenu = 1,
  BallSelect = 2,
  Options = 3,
  HighScores = 4,
};

// One pin of the rack (game/sim/pins.*).
struct Pin {
  float x = 0;            // lateral position, lane units
  float y = 0;            // along the lane, 0 = head-pin spot
  float z = 0;            // height of the centre: 7.5 standing, 2.5 lying, 29 lifted
  float vx = 0;
  float vy = 0;
  int16_t yaw = 0;        // drawing only: multiple of 10 degrees
  float tilt = 0;         // lean, degrees, -90..90
  float tiltRate = 0;
  float leanDir = 0;      // lean direction about the vertical axis, degrees
  float leanDirRate = 0;
  int16_t inPlay = 0;     // on the lane for this ball
  float pitDepth = 0;     // sinking below the deck in the pit, 0..-50
  float vz = 0;
  int16_t knocked = 0;
  int16_t landed = 0;
};


struct GameState {
  // --- Program entry (game/shell) ---
  AtomicFlag quitRequested;
  AtomicFlag highScoreSaveRequested;  // set by the tick, cleared by the main loop's save

  // --- Window input (platform event pump, under gameMutex) ---
  uint8_t keyDown[256] = {};    // by Win32 virtual-key code
  uint8_t lastKeyCode = 0;      // latest key press, auto-repeats included
  uint8_t leftButtonClicked = 0;
  uint8_t rightButtonClicked = 0;
  uint8_t windowActive = 1;     // 0 only while minimised
  uint8_t fullScreen = 1;
  // Mouse motion since the tick last read it, in pixels (right and down
  // positive). Stands in for reading the pointer and re-centring it at
  // (320, 240): the menu cursor consumes and zeroes it.
  int32_t pendingMouseX = 0;
  int32_t pendingMouseY = 0;

  // --- Settings (settings/) ---
  uint8_t soundEnabled = 1;
  int16_t screenWidth = 1024;
  int16_t screenHeight = 768;

  // --- Asset catalogue: the ball probe (game/shell) ---
  int16_t ballCount = 0;
  float ballAngleStep = 0;

  // --- Tick and phases (game/sim) ---
  int16_t ballHoldState{};    // 0 on the rack, 1 held, 2 released
  int16_t throwStage{};       // 0 free, 1 aim, 2 power, 3 wrist, 4 thrown
  int16_t approachActive{};
  int16_t ballReturnStage{};  // 0 lane, 1 lift, 2 into the return, 3 gone
  float timeScale{};
  float timeScaleTarget{};
  float cameraX{};
  float cameraY{};
  float cameraHeight{};
  float cameraSpeed = 0;
  float scoreSheetSlide{};  // 0 shown, 200 hidden

  // --- Lane oil (game/sim/lane_oil.*) ---
  float laneOil[kLaneOilCells] = {};  // [row][column], row 0 next to the deck
  int16_t oilCell{};
  int16_t prevOilCell{};
  int16_t ballOnOil{};

  // --- Ball (game/sim/ball_motion.*) ---
  float ballX{};
  float ballY{};
  float ballHeight{};
  float ballSpeed = 0;
  float ballSideSpeed = 0;
  float ballVertSpeed = 0;
  float hookAccel = 0;
  float ballRollAngle{};
  float gutterRollAngle{};
  int16_t ballInGutter{};
  int16_t ballInPit{};
  float returnBallX{};
  float returnBallHeight{};
  float returnBallY{};
  float returnBallSpeed{};
  float returnBallRoll{};

  // --- Pins (game/sim/pins.*) ---
  Pin pins[10];
  int16_t pinsKnocked{};
  int16_t pinHitSounded{};

  // --- Scoring (game/sim/scoring.*) ---
  int16_t frameIndex = 0;
  int16_t ballInFrame = 0;
  int16_t ballMarks[21] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                           -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t frameTotals[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t gameOver = 0;

  // --- Pinsetter (game/sim/pinsetter.*) ---
  float deckTimer{};
  float deckSpots[10][3]{};  // x, y, deck height above the spot
  float sweeperY{};
  float sweeperHeight{};
  int16_t sweeperStage{};

  // --- Approach, aim and release (game/sim/approach.*) ---
  float aimX = -21;
  float aimY = 589;
  float aimStep{};
  float aimRise{};
  int16_t aimDir{};
  int16_t aimTickCount = 0;
  float power{};
  float powerStep{};
  int16_t powerDir{};
  float wristAngle{};
  float wristStep{};
  int16_t wristDir{};
  float approachProgress = 0;
  int16_t stepIndex = 0;
  float stepMarks[5] = {};
  float swingRate = 1;
  float bowlerX{};
  float bowlerY{};
  float armSwingAngle{};
  float upperArmAngle{};
  float elbowAngle{};
  float handBendAngle{};
  int16_t followThroughDone{};
  int16_t swingTargets[5]{};
  float armHeight{};

  // --- In-game view keys (read by the tick, drawn by game/render) ---
  int16_t pinViewHeld{};
  int16_t cameraView{};

  // --- Screen flow and menu cursor (game/menus) ---
  int16_t screenMode{};
  float cursorX{};
  float cursorY{};
  float cursorSpin{};
  int16_t menuHover{};
  int16_t confirmLatch{};
  int16_t escapeLatch{};
  int16_t rightLatch{};
  int16_t leftLatch{};
  int16_t upLatch{};
  int16_t downLatch{};
  float backdropScroll{};
  float backdropPhase{};
  float titleSpin{};
  int16_t showCursorReadout{};
  int16_t titleChoice{};
  int16_t optionsRow{};
  int16_t pinStyle{};         // 0 Woodgrain, 1 Standard, 2 Lotto, 3 Night Glow
  int16_t laneDetail{};       // 0 Low .. 3 Ultimate

  // --- Ball selection (game/menus/ball_select.*) ---
  int16_t ballIndex = 0;
  int16_t ballMenuChoice{};
  float carouselAngle{};
  float carouselTarget{};
  float ballSpin{};
  int16_t ballRepeatDelay{};

  // --- High scores (game/menus/high_scores.*) ---
  int16_t highScores[10] = {};
  char highScoreInitials[10][3] = {};
  int16_t entryRow = -1;
  int16_t entryPos = 0;
  int16_t placeholderClock{};
};

// The one instance for the run.
extern GameState game;

// Held by the timer thread for a whole tick, by the event pump while it writes
// input, and by a frame while it copies the state.
extern std::mutex gameMutex;
