// The oil pattern and its carry-down by the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/shell/state/game_state.h"
#include "game/sim/lane_oil.h"
#include "tests/support/fresh_game.h"

namespace {

// Checks the lane's oil grid, stored row by row with 42 cells to a row, and how the rolling ball
// changes it. A reset lays the pattern from the seed; TrackOil then turns the ball's position into
// a cell, column x + 21 and row y - 21 after truncation. The cell of the previous call is kept in
// the game state, so oil moves only from the second lookup on. Tests of the hand-over therefore
// call TrackOil once to record a cell and again after moving the ball.
float& Oil(int row, int column) { return game.laneOil[42 * row + column]; }

class LaneOilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed seed gives each test the same pattern; the ball is staged afterwards so that the
    // reset does not undo it.
    ResetToFreshGame(3);
    StageBallInPlay(0, kStanceBackY, 0);
  }

  void PutBall(float x, float y) {
    game.ballX = x;
    game.ballY = y;
  }
};

TEST_F(LaneOilTest, PatternStartsFromTheProfileAndThinsTowardThePins) {
  const float profile[42] = {0.1f, 0.5f, 0.9f, 0.9f, 0.8f,  0.8f, 0.8f, 0.8f, 0.6f,  0.4f, 0.4f,
                             0.3f, 0.4f, 0.5f, 0.4f, 0.4f,  0.3f, 0.2f, 0.3f, 0.2f,  0.4f, 0.5f,
                             0.6f, 0.7f, 0.8f, 0.9f, 0.8f,  0.8f, 0.8f, 0.8f, 0.85f, 0.8f, 0.8f,
                             0.85f, 0.8f, 0.85f, 0.9f, 0.95f, 0.9f, 0.8f, 0.5f, 0.2f};
  for (int c = 0; c < 42; ++c) {
    EXPECT_FLOAT_EQ(Oil(719, c), profile[c]) << c;
    // Row 719 holds the bare profile; from there toward row 0 a column may only stay level or
    // thin, and never goes below zero.
    for (int r = 718; r >= 0; --r) {
      ASSERT_LE(Oil(r, c), Oil(r + 1, c)) << r << "," << c;
      ASSERT_GE(Oil(r, c), 0) << r << "," << c;
    }
    // About 0.6 is lost over the whole length; a lighter column runs dry.
    if (profile[c] < 0.5f) {
      EXPECT_EQ(Oil(0, c), 0) << c;
    } else if (profile[c] > 0.75f) {
      // A 0.9 column ends near 0.3. Columns from 0.5 to 0.75 are left unchecked here, since the
      // loss may or may not empty them.
      EXPECT_NEAR(profile[c] - Oil(0, c), 0.6, 0.1) << c;
    }
  }
}

TEST_F(LaneOilTest, SameSeedSamePatternOtherSeedOther) {
  // A copy is needed because the next reset rewrites the grid in place.
  const std::vector<float> first(game.laneOil, game.laneOil + kLaneOilCells);
  ResetToFreshGame(3);
  EXPECT_EQ(std::vector<float>(game.laneOil, game.laneOil + kLaneOilCells), first);
  ResetToFreshGame(4);
  EXPECT_NE(std::vector<float>(game.laneOil, game.laneOil + kLaneOilCells), first);
}

TEST_F(LaneOilTest, ColumnTruncatesTowardZeroAndStaysOnTheLane) {
  struct Case {
    float x;
    int column;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Truncation makes -20.5 into -20 and so column 1, where rounding down would give 0. Converting
  // NaN to an integer is undefined in C++, so it has to be caught before the cast.
  const Case cases[] = {
      {-21, 0},  {-20.5f, 1}, {-0.9f, 21}, {0, 21},   {0.9f, 21},
      {1, 22},   {20.99f, 41}, {21, 41},   {1e9f, 41}, {-1e9f, 0}, {nan, 0},
  };
  for (const Case& c : cases) {
    // Makes each case a first lookup, so no oil moves between the cases' cells.
    game.ballOnOil = 0;
    PutBall(c.x, 100.5f);
    TrackOil();
    EXPECT_EQ(game.oilCell, 42 * 79 + c.column) << "x " << c.x;
    EXPECT_EQ(game.ballOnOil, 1);
  }
}

TEST_F(LaneOilTest, RowsCoverOnlyTheOiledLength) {
  struct Case {
    float y;
    bool looksUp;
    int row;
  };
  // Both ends are excluded: 740.99 gives 740 - 21 = 719, while 741 and 21 look nothing up.
  const Case cases[] = {{21, false, 0}, {21.01f, true, 0}, {740.99f, true, 719}, {741, false, 0}};
  for (const Case& c : cases) {
    game.ballOnOil = 0;
    // Cell 5 is no case's expected result, so it shows whether a lookup took place.
    game.oilCell = 5;
    PutBall(0, c.y);
    TrackOil();
    if (c.looksUp) {
      EXPECT_EQ(game.oilCell, 42 * c.row + 21) << c.y;
    } else {
      EXPECT_EQ(game.oilCell, 5) << c.y;
      EXPECT_EQ(game.ballOnOil, 0) << c.y;
    }
  }
}

TEST_F(LaneOilTest, FirstLookupOnlyRecordsTheCell) {
  const std::vector<float> before(game.laneOil, game.laneOil + kLaneOilCells);
  PutBall(5.5f, 700.5f);
  TrackOil();
  EXPECT_EQ(game.prevOilCell, game.oilCell);
  EXPECT_EQ(std::vector<float>(game.laneOil, game.laneOil + kLaneOilCells), before);
}

TEST_F(LaneOilTest, HandOverCarriesFifteenPercentForwardAndKeepsEighty) {
  // A ball at x 5.5, y 621.5 is over column 5 + 21 = 26 and row 621 - 21 = 600.
  Oil(600, 26) = 0.8f;
  Oil(599, 26) = 0.5f;
  PutBall(5.5f, 621.5f);
  TrackOil();
  PutBall(5.5f, 621.2f);  // same cell: nothing moves
  TrackOil();
  EXPECT_FLOAT_EQ(Oil(600, 26), 0.8f);
  PutBall(5.5f, 620.9f);
  TrackOil();
  EXPECT_FLOAT_EQ(Oil(599, 26), 0.5f + 0.15f * 0.8f);
  // The cell keeps 0.64 and passes on 0.12, so 0.04 of the 0.8 is lost.
  EXPECT_FLOAT_EQ(Oil(600, 26), 0.8f * 0.8f);
  EXPECT_EQ(game.prevOilCell, 42 * 599 + 26);
}

TEST_F(LaneOilTest, DryCellHandsOverNothingButTheBallMovesOn) {
  Oil(300, 10) = 0;
  Oil(299, 10) = 0.3f;
  PutBall(-11.5f, 321.5f);
  TrackOil();
  PutBall(-11.5f, 320.5f);
  TrackOil();
  EXPECT_FLOAT_EQ(Oil(299, 10), 0.3f);
  // The previous cell must advance even when no oil moves, or the next hand-over would start from
  // the wrong cell.
  EXPECT_EQ(game.prevOilCell, 42 * 299 + 10);
}

TEST_F(LaneOilTest, GutterBallStopsLookingUp) {
  PutBall(0, 500.5f);
  TrackOil();
  const int16_t cell = game.oilCell;
  game.ballInGutter = 1;
  // On the lane this would be row 379; in the gutter the cell stays in row 479.
  PutBall(0, 400.5f);
  TrackOil();
  EXPECT_EQ(game.oilCell, cell);
}

TEST_F(LaneOilTest, OutOfRangeCellsAreNeverReadOrWritten) {
  game.oilCell = -1;
  EXPECT_EQ(OilUnderBall(), game.laneOil[0]);
  // 32000 lies past the last of the 720 * 42 = 30240 cells; such an index reads cell 0 instead.
  game.oilCell = 32000;
  EXPECT_EQ(OilUnderBall(), game.laneOil[0]);
  const std::vector<float> before(game.laneOil, game.laneOil + kLaneOilCells);
  // With the ball already marked as on the oil, the lookup would hand over from cell -7; it must
  // skip that and record the valid cell.
  game.ballOnOil = 1;
  game.prevOilCell = -7;
  PutBall(0, 500.5f);
  TrackOil();
  EXPECT_EQ(std::vector<float>(game.laneOil, game.laneOil + kLaneOilCells), before);
  EXPECT_EQ(game.prevOilCell, game.oilCell);
}

}  // namespace
