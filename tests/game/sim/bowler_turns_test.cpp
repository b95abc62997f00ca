// Bowlers taking turns on one lane, through the real pinsetter cycle: each
// bowls his whole frame, the turn passes with a fresh rack, the tenth frame
// runs to its last ball before the next bowler starts his, and the game ends
// only with the last bowler's tenth.
#include "game/sim/bowler_turns.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/menus/ball_select.h"
#include "game/menus/starting_values.h"
#include "game/shell/state/game_state.h"
#include "game/sim/pinsetter.h"
#include "game/sim/random_draw.h"
#include "tests/support/reference_scorer.h"

namespace {

void NewCompanyGame(int bowlers) {
  game = GameState{};
  SeedGameRandom(11);
  SetStartingValues();
  SetUpNextBall();
  game.bowlerCount = static_cast<int16_t>(bowlers);
  StartNewGame();
}

int Standing() {
  int standing = 0;
  for (const Pin& pin : game.pins) standing += pin.inPlay == 1 && pin.knocked == 0;
  return standing;
}

// The ball knocks the first `pins` of those standing; the machine runs its
// whole cycle and the next ball is set up, as the camera's return does.
void Bowl(int pins) {
  for (Pin& pin : game.pins) {
    if (pins == 0) break;
    if (pin.inPlay != 1 || pin.knocked != 0) continue;
    pin.knocked = 1;
    pin.landed = 1;
    pin.z = 2.5f;
    --pins;
  }
  int knocked = 0;
  for (const Pin& pin : game.pins) knocked += pin.inPlay == 1 && pin.knocked == 1;
  game.pinsKnocked = static_cast<int16_t>(knocked);
  game.ballReturnStage = 1;
  game.timeScale = 1;
  for (int tick = 0; tick < 5000 && game.deckTimer != 1501; ++tick) RunPinsetter();
  ASSERT_EQ(game.deckTimer, 1501);
  SetUpNextBall();
}

struct BallUp {
  int bowler, frame, ballInFrame, standing;
};

TEST(BowlerTurns, EachBowlsHisWholeFrameAndTheNextGetsAFreshRack) {
  NewCompanyGame(3);
  struct Step {
    int pins;
    BallUp next;  // who is up after it, and what he faces
  };
  const Step steps[] = {
      {7, {0, 0, 1, 3}},   // bowler 1 leaves 3 for his second ball
      {2, {1, 0, 0, 10}},  // his frame is over: bowler 2, a full rack
      {10, {2, 0, 0, 10}}, // a strike ends bowler 2's frame at once
      {0, {2, 0, 1, 10}},  // a miss leaves all ten for bowler 3's second ball
      {10, {0, 1, 0, 10}}, // a spare of ten; the turn goes round to bowler 1
      {3, {0, 1, 1, 7}},
  };
  ASSERT_EQ(game.currentBowler, 0);
  ASSERT_EQ(Standing(), 10);
  for (const Step& step : steps) {
    Bowl(step.pins);
    EXPECT_EQ(game.currentBowler, step.next.bowler) << "after " << step.pins;
    EXPECT_EQ(game.frameIndex, step.next.frame) << "after " << step.pins;
    EXPECT_EQ(game.ballInFrame, step.next.ballInFrame) << "after " << step.pins;
    EXPECT_EQ(Standing(), step.next.standing) << "after " << step.pins;
    EXPECT_EQ(game.gameOver, 0);
  }
  // The sheets stayed with their bowlers.
  EXPECT_EQ(game.bowlerMarks[0][0], 7);
  EXPECT_EQ(game.bowlerMarks[0][1], 2);
  EXPECT_EQ(game.bowlerTotals[0][0], 9);
  EXPECT_EQ(game.bowlerMarks[1][0], 11);
  EXPECT_EQ(game.bowlerMarks[2][0], 0);
  EXPECT_EQ(game.bowlerMarks[2][1], 10);
  EXPECT_EQ(game.ballMarks[2], 3) << "bowler 1's own sheet is up again";
}

// Bowler 1 bowls his tenth to its third ball; only then is it bowler 2's
// tenth, at a full rack, and the game ends with bowler 2's last ball.
TEST(BowlerTurns, TheNextBowlerStartsHisTenthAfterTheThirdBall) {
  struct Case {
    const char* what;
    std::vector<int> first;   // bowler 1's tenth frame
    std::vector<int> second;  // bowler 2's
  };
  const Case cases[] = {
      {"three strikes, then a spare and a third", {10, 10, 10}, {7, 3, 5}},
      {"strike and a count left for the third ball, then an open frame", {10, 7, 3}, {4, 5}},
      {"a spare and a third, then three strikes", {6, 4, 8}, {10, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewCompanyGame(2);
    std::vector<int> balls[2];
    for (int frame = 0; frame < 9; ++frame) {
      for (int b = 0; b < 2; ++b) {
        ASSERT_EQ(game.currentBowler, b);
        Bowl(10);
        balls[b].push_back(10);
      }
    }
    for (size_t i = 0; i < c.first.size(); ++i) {
      ASSERT_EQ(game.currentBowler, 0) << "ball " << i + 1 << " of bowler 1's tenth";
      ASSERT_EQ(game.frameIndex, 9);
      Bowl(c.first[i]);
      balls[0].push_back(c.first[i]);
    }
    EXPECT_EQ(game.currentBowler, 1);
    EXPECT_EQ(game.frameIndex, 9);
    EXPECT_EQ(game.ballInFrame, 0);
    EXPECT_EQ(Standing(), 10);
    EXPECT_EQ(game.gameOver, 0) << "bowler 2 has his tenth to bowl";
    EXPECT_EQ(game.bowlerGameOver[0], 1);
    for (size_t i = 0; i < c.second.size(); ++i) {
      ASSERT_EQ(game.gameOver, 0);
      Bowl(c.second[i]);
      balls[1].push_back(c.second[i]);
    }
    EXPECT_EQ(game.gameOver, 1);
    EXPECT_EQ(game.currentBowler, 1) << "the last bowler's sheet stays up";
    for (int b = 0; b < 2; ++b) {
      const ReferenceSheet sheet = ScoreReferenceGame(balls[b]);
      ASSERT_TRUE(sheet.error.empty()) << sheet.error;
      EXPECT_EQ(FinalTotalOf(b), sheet.frameTotals[9]) << "bowler " << b + 1;
      for (int slot = 0; slot < 21; ++slot)
        EXPECT_EQ(game.bowlerMarks[b][slot], sheet.ballMarks[slot]) << "bowler " << b + 1 << " slot " << slot;
    }
  }
}

TEST(BowlerTurns, OneBowlerNeverPassesTheTurn) {
  NewCompanyGame(1);
  const std::vector<int> balls = {10, 7, 2, 3};
  for (int pins : balls) Bowl(pins);
  EXPECT_EQ(game.currentBowler, 0);
  EXPECT_EQ(game.frameIndex, 2);
  EXPECT_EQ(game.ballInFrame, 1);
  EXPECT_EQ(game.bowlerMarks[0][0], 0) << "nothing put away";
}

// Best first; equal totals keep the bowlers' order.
TEST(BowlerTurns, StandingsOrderTheTotalsWithTiesInBowlerOrder) {
  struct Case {
    std::vector<int16_t> totals;
    std::vector<int16_t> order;
  };
  const Case cases[] = {
      {{90, 120, 100}, {1, 2, 0}},
      {{100, 100, 100}, {0, 1, 2}},
      {{80, 150, 80, 150, 20, 150}, {1, 3, 5, 0, 2, 4}},
      {{0, 0}, {0, 1}},
  };
  for (const Case& c : cases) {
    NewCompanyGame(static_cast<int>(c.totals.size()));
    for (size_t b = 0; b < c.totals.size(); ++b) {
      int16_t* totals = b == 0 ? game.frameTotals : game.bowlerTotals[b];
      totals[0] = c.totals[b];
    }
    int16_t order[kMaxBowlers] = {};
    StandingsOrder(order);
    EXPECT_EQ(std::vector<int16_t>(order, order + c.totals.size()), c.order);
  }
}

// A count the field cannot hold is read as the nearest the lane takes.
TEST(BowlerTurns, ACountOutsideTheLanesIsKeptInside) {
  for (int16_t count : {int16_t{-3}, int16_t{0}, int16_t{7}, int16_t{32767}}) {
    game.bowlerCount = count;
    const int read = BowlerCount();
    EXPECT_TRUE(read >= 1 && read <= kMaxBowlers) << count;
    game.currentBowler = 99;
    EXPECT_GE(RunningTotalOf(99), 0);
    EXPECT_EQ(FinalTotalOf(-1), -1);
  }
}

}  // namespace
