/*
 * Puts the shared game record into the state the title menu opens on, with the input latches
 * clear. The ten pinsetter deck spots take x and y from kPinSpots and start raised, and each pin
 * is marked in play.
 */
#include "game/shell/state/starting_values.h"

#include "game/shell/state/game_state.h"

namespace {
// Equals kDeckRaisedHeight in lane_geometry.h; change both together.
constexpr float kDeckRaised = 29;
}

// No timer runs yet, so `game` is written without the lock.
void SetStartingValues() {
  GameState& g = game;
  g.screenMode = TitleMenu;
  g.cursorX = 512;
  g.cursorY = 384;
  g.cursorSpin = 0;
  g.confirmLatch = g.escapeLatch = g.rightLatch = g.leftLatch = g.upLatch = g.downLatch = 0;
  g.menuHover = 0;
  g.showCursorReadout = 0;
  g.backdropScroll = -16;
  g.backdropPhase = -16;
  g.titleSpin = 0;
  g.titleChoice = 0;
  g.optionsRow = 0;
  g.pinStyle = 1;
  g.laneDetail = 3;
  g.ballMenuChoice = 1;
  g.carouselAngle = g.carouselTarget = g.ballSpin = 0;
  g.ballRepeatDelay = 0;
  g.placeholderClock = 0;
  g.pinViewHeld = 0;
  g.leftButtonClicked = g.rightButtonClicked = 0;
  for (int i = 0; i < 10; ++i) {
    g.deckSpots[i][0] = kPinSpots[i][0];
    g.deckSpots[i][1] = kPinSpots[i][1];
    g.deckSpots[i][2] = kDeckRaised;
    g.pins[i].inPlay = 1;
  }
}
