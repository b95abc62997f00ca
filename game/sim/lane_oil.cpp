#include "game/sim/lane_oil.h"

#include "game/shell/state/game_state.h"
#include "game/sim/random_draw.h"

namespace {

// Oil across the lane at the foul-line end, column 0 on the bowler's left.
constexpr float kFoulLineProfile[kLaneOilColumns] = {
    0.1f, 0.5f, 0.9f, 0.9f, 0.8f, 0.8f, 0.8f,    //
    0.8f, 0.6f, 0.4f, 0.4f, 0.3f, 0.4f, 0.5f,    //
    0.4f, 0.4f, 0.3f, 0.2f, 0.3f, 0.2f, 0.4f,    //
    0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.8f, 0.8f,    //
    0.8f, 0.8f, 0.85f, 0.8f, 0.8f, 0.85f, 0.8f,  //
    0.85f, 0.9f, 0.95f, 0.9f, 0.8f, 0.5f, 0.2f,
};

// Truncates toward zero like a C cast, but clamps first so that any input
// (a position past the lane edge, or no number at all) lands inside lo..hi.
int TruncatedWithin(float value, int lo, int hi) {
  if (!(value >= static_cast<float>(lo))) return lo;
  if (!(value <= static_cast<float>(hi))) return hi;
  return static_cast<int>(value);
}

float& Cell(int row, int column) { return game.laneOil[kLaneOilColumns * row + column]; }

}  // namespace

void GenerateLaneOil() {
  for (float& cell : game.laneOil) cell = 0;
  const int lastRow = kLaneOilRows - 1;
  for (int column = 0; column < kLaneOilColumns; ++column) {
    Cell(lastRow, column) = kFoulLineProfile[column];
    for (int k = 1; k <= lastRow; ++k) {
      const int row = lastRow - k;
      const float previous = Cell(row + 1, column);
      if (previous <= 0) {
        Cell(row + 1, column) = 0;
        break;
      }
      double value;
      if (k <= 36) {
        value = static_cast<double>(previous) - 0.0001 - 0.00001 * RandomDraw(3);
      } else if (k <= 400) {
        value = static_cast<double>(previous) - 0.0005 - 0.0001 * RandomDraw(5);
      } else {
        value = static_cast<double>(previous) - 0.001 - 0.00001 * RandomDraw(15);
      }
      Cell(row, column) = static_cast<float>(value);
    }
  }
}

void ResetOilTracking() {
  game.oilCell = game.prevOilCell = 0;
  game.ballOnOil = 0;
}

float OilUnderBall() {
  int cell = game.oilCell;
  if (cell < 0 || cell >= kLaneOilCells) cell = 0;
  return game.laneOil[cell];
}

void TrackOil() {
  if (!(game.ballY > kOilStartY && game.ballY < kOilEndY) || game.ballInGutter != 0) return;
  const int row = TruncatedWithin(game.ballY, kOilStartY, kOilEndY - 1) - kOilStartY;
  // A ball exactly on the right edge (x = 21) would be column 42: keep it on
  // the last board.
  const int column =
      TruncatedWithin(game.ballX, -kOilCentreColumn, kOilCentreColumn - 1) + kOilCentreColumn;
  game.oilCell = static_cast<int16_t>(kLaneOilColumns * row + column);
  if (game.ballOnOil == 0) {
    game.prevOilCell = game.oilCell;
  } else if (game.oilCell != game.prevOilCell) {
    const int previous = game.prevOilCell;
    if (previous >= 0 && previous < kLaneOilCells && game.laneOil[previous] > 0) {
      game.laneOil[game.oilCell] += 0.15f * game.laneOil[previous];
      game.laneOil[previous] = 0.8f * game.laneOil[previous];
    }
    game.prevOilCell = game.oilCell;
  }
  game.ballOnOil = 1;
}
