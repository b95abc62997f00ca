/*
 * Fills a FrameView from `game` under one lock, so its values belong to the same moment. The
 * fields common to both kinds of screen come first, then either the menu's or the game's, chosen
 * by the screen mode just copied. Groups that are not copied keep their values from earlier
 * frames. With several bowlers, a last step derives totals and standings that `game` does not
 * store in that form.
 */
#include "game/shell/state/frame_view.h"

#include <algorithm>
#include <iterator>

namespace {

// Both arrays must have the same length n, so a size changed on one side only fails to compile.
template <typename T, size_t n>
void CopyArray(const T (&from)[n], T (&to)[n]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

void TakeMenuFields(const GameState& g, FrameView& v) {
  v.drawnCursorX = g.cursorX;
  v.drawnCursorY = g.cursorY;
  v.drawnCursorSpin = g.cursorSpin;
  v.drawnCarouselAngle = g.carouselAngle;
  v.drawnBallSpin = g.ballSpin;
  v.backdropScroll = g.backdropScroll;
  v.backdropPhase = g.backdropPhase;
  v.titleSpin = g.titleSpin;
  v.showCursorReadout = g.showCursorReadout;
  v.titleChoice = g.titleChoice;
  v.optionsRow = g.optionsRow;
  v.ballMenuChoice = g.ballMenuChoice;
  v.ballCount = g.ballCount;
  v.ballAngleStep = g.ballAngleStep;
  CopyArray(g.highScores, v.highScores);
  CopyArray(g.highScoreProven, v.highScoreProven);
  for (int row = 0; row < 10; ++row) CopyArray(g.highScoreInitials[row], v.highScoreInitials[row]);
  v.entryRow = g.entryRow;
  v.pickingBowler = g.pickingBowler;
  v.entryBowler = g.entryBowler;
}

// Only the fields the drawing reads; the rest of a drawn pin keeps its value.
void CopyPin(const Pin& from, Pin& to) {
  to.x = from.x;
  to.y = from.y;
  to.z = from.z;
  to.yaw = from.yaw;
  to.tilt = from.tilt;
  to.tiltRate = from.tiltRate;
  to.leanDir = from.leanDir;
  to.leanDirRate = from.leanDirRate;
  to.inPlay = from.inPlay;
  to.pitDepth = from.pitDepth;
  to.vz = from.vz;
}

void TakeSnapshot(const GameState& s, FrameView& c) {
  c.drawnCameraX = s.cameraX;
  c.drawnCameraHeight = s.cameraHeight;
  c.drawnCameraY = s.cameraY;
  c.drawnScoreSheetSlide = s.scoreSheetSlide;
  for (int i = 0; i < 10; ++i) CopyPin(s.pins[i], c.drawnPins[i]);
  for (int i = 0; i < 10; ++i) CopyArray(s.deckSpots[i], c.drawnDeckSpots[i]);
  c.drawnBallX = s.ballX;
  c.drawnBallY = s.ballY;
  c.drawnBallHeight = s.ballHeight;
  c.drawnBallRollAngle = s.ballRollAngle;
  c.drawnGutterRollAngle = s.gutterRollAngle;
  c.drawnBallHoldState = s.ballHoldState;
  c.drawnThrowStage = s.throwStage;
  c.drawnAimX = s.aimX;
  c.drawnAimY = s.aimY;
  c.drawnPower = s.power;
  c.drawnWristAngle = s.wristAngle;
  c.drawnArmSwingAngle = s.armSwingAngle;
  c.drawnUpperArmAngle = s.upperArmAngle;
  c.drawnElbowAngle = s.elbowAngle;
  c.drawnHandBendAngle = s.handBendAngle;
  c.drawnArmHeight = s.armHeight;
  c.drawnBowlerX = s.bowlerX;
  c.drawnBowlerY = s.bowlerY;
  c.drawnReturnBallX = s.returnBallX;
  c.drawnReturnBallY = s.returnBallY;
  c.drawnReturnBallHeight = s.returnBallHeight;
  c.drawnReturnBallRoll = s.returnBallRoll;
  c.drawnSweeperHeight = s.sweeperHeight;
  c.drawnSweeperY = s.sweeperY;
}

// The last entry that is not -1 is the running total: 9, 28, -1, ... gives 28. A sheet with no
// total yet gives 0, not -1, so it ranks as zero in the standings.
int16_t LatestTotal(const int16_t (&totals)[10]) {
  int16_t latest = 0;
  for (int16_t total : totals)
    if (total != -1) latest = total;
  return latest;
}

// Each bowler's running total, the standings best first (equal totals in the
// bowlers' order), their initials, and the current bowler's ball.
void TakeCompanyFields(const GameState& g, FrameView& v) {
  const int count = v.bowlerCount;
  // Falls back to bowler 0 when the index is out of range, since it indexes the per-bowler arrays
  // below.
  v.currentBowler = g.currentBowler >= 0 && g.currentBowler < count ? g.currentBowler : 0;
  for (int b = 0; b < count; ++b) {
    // The current bowler's sheet is live in frameTotals; bowlerTotals holds the sheets of those
    // waiting, so his own row there is not read.
    v.bowlerRunningTotals[b] = b == v.currentBowler ? LatestTotal(g.frameTotals) : LatestTotal(g.bowlerTotals[b]);
    CopyArray(g.bowlerInitials[b], v.bowlerInitials[b]);
  }
  // Insertion sort of bowler numbers by total. Totals 90, 120, 120 give 0, then 1 0, then 1 2 0.
  for (int i = 0; i < count; ++i) {
    int at = i;
    // The strict comparison stops at an equal total, which keeps tied bowlers in their own order.
    while (at > 0 && v.bowlerRunningTotals[v.bowlerStandings[at - 1]] < v.bowlerRunningTotals[i]) {
      v.bowlerStandings[at] = v.bowlerStandings[at - 1];
      --at;
    }
    v.bowlerStandings[at] = static_cast<int16_t>(i);
  }
  const int16_t ball = g.bowlerBalls[v.currentBowler];
  // Overrides the ballIndex that TakeFrameView has already copied; a ball number outside the
  // catalogue's count leaves that one in place.
  if (ball >= 0 && ball < g.ballCount) v.ballIndex = ball;
}

void TakeGameFields(const GameState& g, FrameView& v) {
  TakeSnapshot(g, v);
  v.gameOver = g.gameOver;
  v.ballReturnStage = g.ballReturnStage;
  v.deckTimer = g.deckTimer;
  v.sweeperStage = g.sweeperStage;
  v.pinViewHeld = g.pinViewHeld;
  v.cameraView = g.cameraView;
  v.scoreSheetSlide = g.scoreSheetSlide;
  CopyArray(g.ballMarks, v.ballMarks);
  CopyArray(g.frameTotals, v.frameTotals);
  v.frameIndex = g.frameIndex;
  v.replayShow = g.replayShow;
  if (v.cameraView == 1 || v.cameraView == 2) CopyArray(g.laneOil, v.laneOil);
  v.hintShown = g.hintShown;
  v.fastForwarding = g.fastForwarding;
  // Needs bowlerCount and ballIndex set in the view beforehand, which TakeFrameView does before it
  // calls this method.
  if (v.bowlerCount > 1) TakeCompanyFields(g, v);
}

}  // namespace

void TakeFrameView(FrameView& view) {
  std::lock_guard<std::mutex> lock(gameMutex);
  const GameState& g = game;
  view.screenMode = g.screenMode;
  view.pinStyle = g.pinStyle;
  view.laneDetail = g.laneDetail;
  view.ballIndex = g.ballIndex;
  // Clamped to 1..kMaxBowlers because TakeCompanyFields uses it as the loop bound over arrays of
  // that size: 0 becomes 1 and 9 becomes 6.
  view.bowlerCount = g.bowlerCount < 1 ? 1 : g.bowlerCount > kMaxBowlers ? kMaxBowlers : g.bowlerCount;
  if (view.screenMode > 0) {
    TakeMenuFields(g, view);
  } else if (view.screenMode == InGame) {
    TakeGameFields(g, view);
  }
}
