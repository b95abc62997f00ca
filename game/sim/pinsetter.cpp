#include "game/sim/pinsetter.h"

#include "game/shell/state/game_state.h"
#include "game/sim/approach.h"
#include "game/sim/ball_motion.h"
#include "game/sim/bowler_turns.h"
#include "game/sim/game_step.h"
#include "game/sim/lane_oil.h"
#include "game/sim/pins.h"
#include "game/sim/random_draw.h"
#include "game/sim/scoring.h"
#include "game/sim/sound_cue.h"

// The cycle between balls runs on one clock, deckTimer, whose value is also
// the state: 0 lower the deck, 1..100 wait, 100 lift the standing pins,
// 101..1400 sweep (the ball is scored on reaching 1400), 1400 set the pins
// down, 1401..1500 wait, 1500 raise the empty deck, 1501 done. Every state
// test is exact: each wait is clamped to its end value, so slow motion
// stretches the cycle but never skips a state.

namespace {

constexpr float kDeckSpeed = 0.05f;
constexpr float kSweeperHome = -5.0f;
constexpr float kSweeperBack = -50.0f;

float& DeckHeight(int spot) { return game.deckSpots[spot][2]; }

bool Standing(const Pin& pin) { return pin.inPlay == 1 && pin.knocked == 0; }

void Wait(float until) {
  game.deckTimer += game.timeScale;
  if (game.deckTimer > until) game.deckTimer = until;
}

// After the second ball at a rack the deck stays up: nothing is lifted and
// the sweeper clears everything.
void LowerOntoPins() {
  float step = kDeckSpeed * game.timeScale;
  bool clearDeck = DueBallFacesStandingPins();
  for (int i = 0; i < 10; ++i) {
    DeckHeight(i) -= step;
    if (clearDeck && DeckHeight(i) < kDeckRaisedHeight) {
      DeckHeight(i) = kDeckRaisedHeight;
      game.deckTimer = 101;
    } else if (DeckHeight(i) < kPinStandingHeight) {
      DeckHeight(i) = kPinStandingHeight;
      game.deckTimer = 1;
    }
  }
}

void LiftStandingPins() {
  float step = kDeckSpeed * game.timeScale;
  for (int i = 0; i < 10; ++i) {
    DeckHeight(i) += step;
    if (DeckHeight(i) > kDeckRaisedHeight) {
      DeckHeight(i) = kDeckRaisedHeight;
      game.deckTimer = 101;
    } else if (Standing(game.pins[i])) {
      game.pins[i].z += step;
    }
  }
}

void SetPinsDown() {
  float step = kDeckSpeed * game.timeScale;
  for (int i = 0; i < 10; ++i) {
    DeckHeight(i) -= step;
    if (DeckHeight(i) < kPinStandingHeight) {
      DeckHeight(i) = kPinStandingHeight;
      game.deckTimer = 1401;
    } else if (Standing(game.pins[i])) {
      game.pins[i].z -= step;
    }
  }
}

void RaiseEmptyDeck() {
  float step = kDeckSpeed * game.timeScale;
  for (int i = 0; i < 10; ++i) {
    DeckHeight(i) += step;
    if (DeckHeight(i) > kDeckRaisedHeight) {
      DeckHeight(i) = kDeckRaisedHeight;
      game.deckTimer = 1501;
    }
  }
  if (game.deckTimer != 1501) return;
  for (Pin& pin : game.pins) {
    if (pin.inPlay == 1 && pin.knocked == 1) pin.inPlay = 0;
  }
}

// A fresh rack waits, untouched, in the raised deck. A frame that is over
// hands the lane, and this rack, to the next bowler.
void LoadFreshRack() {
  for (Pin& pin : game.pins) pin.inPlay = 0;
  RackPins(kDeckRaisedHeight);
  for (Pin& pin : game.pins) pin.inPlay = 1;
  const int16_t frameBefore = game.frameIndex;
  AdvanceFrame();
  PassTurnIfFrameOver(frameBefore);
}

float DrawTurnRate() {
  float rate = 0.1f * static_cast<float>(RandomDraw(21) - 10);
  return rate == 0 ? 0.1f : rate;
}

// The bar pushes knocked pins ahead of itself toward the pit; after the second
// ball at a rack it also knocks over what still stands, without counting it.
void SweepPins(bool clearDeck) {
  for (Pin& pin : game.pins) {
    if (pin.inPlay != 1) continue;
    if (pin.knocked == 1) {
      if (pin.y + 7.5f > game.sweeperY) pin.y = game.sweeperY - 7.5f;
    } else if (clearDeck && pin.y + 2.5f > game.sweeperY) {
      pin.tiltRate = DrawTurnRate();
      pin.leanDirRate = DrawTurnRate();
      pin.knocked = 1;
    }
  }
}

void SweepBack(bool clearDeck) {
  float ts = game.timeScale;
  game.sweeperHeight -= 0.1f * ts;
  if (game.sweeperHeight >= 0) {
    game.sweeperY += 0.01f * ts;  // drifts toward the bowler while it comes down
    return;
  }
  game.sweeperHeight = 0;
  game.sweeperY -= 0.1f * ts;
  SweepPins(clearDeck);
  if (game.sweeperY < kSweeperBack) {
    game.sweeperY = kSweeperBack;
    PlayCue(Cue::SweeperBack);
    game.sweeperStage = 1;
  }
}

void ReturnAndRaise() {
  float ts = game.timeScale;
  game.sweeperY += 0.25f * ts;
  if (game.sweeperY <= kSweeperHome) return;
  game.sweeperY = kSweeperHome;
  game.sweeperHeight += 0.1f * ts;
  if (game.sweeperHeight > kDeckRaisedHeight) {
    game.sweeperHeight = kDeckRaisedHeight;
    PlayCue(Cue::SweeperOut);
    game.sweeperStage = 2;
  }
}

// A sweeper run left unfinished at 1400 stops where it is.
void StepSweeper(bool clearDeck) {
  if (game.sweeperStage == 0) {
    SweepBack(clearDeck);
  } else if (game.sweeperStage == 1) {
    ReturnAndRaise();
  }
}

// The sheet decides what the next ball faces: the pins this ball left
// standing when it was the first at its rack and left some, else a fresh rack.
// The bar acts for the ball just bowled, also on the tick it is scored.
void Sweep() {
  bool clearDeck = DueBallFacesStandingPins();
  Wait(1400);
  if (game.deckTimer == 1400) {
    ScoreBall();
    if (!DueBallFacesStandingPins()) LoadFreshRack();
  }
  StepSweeper(clearDeck);
}

}  // namespace

void RunPinsetter() {
  if (game.ballReturnStage <= 0) return;
  const float t = game.deckTimer;
  if (t == 0) {
    LowerOntoPins();
  } else if (t > 0 && t < 100) {
    Wait(100);
  } else if (t == 100) {
    LiftStandingPins();
  } else if (t > 100 && t < 1400) {
    Sweep();
  } else if (t == 1400) {
    SetPinsDown();
  } else if (t > 1400 && t < 1500) {
    Wait(1500);
  } else if (t == 1500) {
    RaiseEmptyDeck();
  }
}

namespace {

void ResetPinsetter() {
  game.deckTimer = 0;
  for (int i = 0; i < 10; ++i) DeckHeight(i) = kDeckRaisedHeight;
  game.sweeperHeight = kDeckRaisedHeight;
  game.sweeperY = kSweeperHome;
  game.sweeperStage = 0;
}

// Pins first, then which of them are in play: a new frame gets all ten,
// otherwise the ones the cycle left standing stay in play.
void ResetPins() {
  game.pinHitSounded = 0;
  game.pinsKnocked = 0;
  RackPins(kPinStandingHeight);
  if (game.ballInFrame == 0) {
    for (Pin& pin : game.pins) pin.inPlay = 1;
  }
}

}  // namespace

void RaiseDeckOverRack() {
  for (int i = 0; i < 10; ++i) {
    game.deckSpots[i][0] = kPinSpots[i][0];
    game.deckSpots[i][1] = kPinSpots[i][1];
    game.deckSpots[i][2] = kDeckRaisedHeight;
    game.pins[i].inPlay = 1;
  }
}

void SetUpNextBall() {
  ResetBowler();
  ResetPhases();
  ResetOilTracking();
  ResetBall();
  ResetPinsetter();
  ResetPins();
  if (game.screenMode == InGame) PlayCue(Cue::BallReturn);
}
