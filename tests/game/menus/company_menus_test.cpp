// The menus of a game several bowlers share: the count and every bowler's
// ball on the ball selection, a clean new game whatever came before, and the
// initials of every bowler whose score enters the table, best first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/menus/menu_boxes.h"
#include "game/shell/state/frame_view.h"
#include "game/sim/bowler_turns.h"
#include "tests/support/menu_tick.h"

namespace {

void Press(int key) {
  game.keyDown[key] = 1;
  RunMenuTick();
  game.keyDown[key] = 0;
  RunMenuTick();
}

void ClickIn(const MenuBox& box) {
  game.cursorX = 0.5f * (box.loX + box.hiX);
  game.cursorY = 0.5f * (box.loY + box.hiY);
  game.leftButtonClicked = 1;
  RunMenuTick();
  RunMenuTick();
  game.cursorX = 500;
  game.cursorY = 390;
  RunMenuTick();
}

class CompanyMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMenuState();
    game.screenMode = BallSelect;
  }
};

TEST_F(CompanyMenusTest, UpAndDownChooseOneToSixBowlersWithoutWrapping) {
  EXPECT_EQ(game.bowlerCount, 1);
  Press(kKeyDown);
  EXPECT_EQ(game.bowlerCount, 1);
  for (int i = 0; i < 8; ++i) Press(kKeyUp);
  EXPECT_EQ(game.bowlerCount, 6);
  Press(kKeyDown);
  EXPECT_EQ(game.bowlerCount, 5);
  EXPECT_EQ(game.ballMenuChoice, 1) << "GO stays highlighted";
  EXPECT_EQ(game.screenMode, BallSelect);
}

TEST_F(CompanyMenusTest, AClickOnTheBowlersRowCountsOnAndWrapsToOne) {
  const int expected[] = {2, 3, 4, 5, 6, 1};
  for (int count : expected) {
    ClickIn(kBallSelectBoxes[4]);
    EXPECT_EQ(game.bowlerCount, count);
  }
  EXPECT_EQ(game.screenMode, BallSelect);
}

TEST_F(CompanyMenusTest, EachBowlerPicksHisBallAndTheLastPickStartsTheGame) {
  Press(kKeyUp);
  Press(kKeyUp);  // three bowlers
  Press(kKeyEnter);
  EXPECT_EQ(game.screenMode, BallSelect);
  EXPECT_EQ(game.pickingBowler, 1);
  // Now the count is fixed: Up and the row do nothing.
  Press(kKeyUp);
  ClickIn(kBallSelectBoxes[4]);
  EXPECT_EQ(game.bowlerCount, 3);
  Press(kKeyLeft);  // ball 1
  Press(kKeyEnter);
  EXPECT_EQ(game.pickingBowler, 2);
  Press(kKeyRight);
  Press(kKeyRight);  // ball 9
  Press(kKeyEnter);
  EXPECT_EQ(game.screenMode, InGame);
  EXPECT_EQ(game.bowlerBalls[0], 0);
  EXPECT_EQ(game.bowlerBalls[1], 1);
  EXPECT_EQ(game.bowlerBalls[2], 9);
  EXPECT_EQ(game.currentBowler, 0);
  EXPECT_EQ(game.pickingBowler, 0);
}

TEST_F(CompanyMenusTest, LeavingTheCarouselForgetsThePicks) {
  for (int key : {kKeyEscape, 0}) {
    game.screenMode = BallSelect;
    game.bowlerCount = 4;
    Press(kKeyEnter);
    ASSERT_EQ(game.pickingBowler, 1);
    if (key == kKeyEscape) {
      Press(kKeyEscape);
    } else {
      game.ballMenuChoice = 3;  // "Back"
      Press(kKeyEnter);
    }
    EXPECT_EQ(game.screenMode, TitleMenu);
    EXPECT_EQ(game.pickingBowler, 0);
    EXPECT_EQ(game.bowlerCount, 4) << "the count lasts for the run";
    game.ballMenuChoice = 1;
  }
}

// Whatever the last game left, and whatever count it had, a new one starts
// with every sheet clear and the first bowler up.
TEST_F(CompanyMenusTest, SwitchingTheCountBetweenGamesStartsACleanGame) {
  game.bowlerCount = 3;
  StartNewGame();
  game.currentBowler = 2;
  game.frameIndex = 4;
  game.ballInFrame = 1;
  game.ballMarks[8] = 7;
  game.frameTotals[3] = 88;
  for (int b = 0; b < kMaxBowlers; ++b) {
    game.bowlerMarks[b][0] = 11;
    game.bowlerTotals[b][0] = 20;
    game.bowlerFrameIndex[b] = 5;
    game.bowlerGameOver[b] = 1;
  }
  for (int16_t count : {int16_t{2}, int16_t{6}, int16_t{1}}) {
    game.bowlerCount = count;
    StartNewGame();
    EXPECT_EQ(game.currentBowler, 0);
    EXPECT_EQ(game.frameIndex, 0);
    EXPECT_EQ(game.ballInFrame, 0);
    EXPECT_EQ(game.gameOver, 0);
    for (int slot = 0; slot < 21; ++slot) EXPECT_EQ(game.ballMarks[slot], -1);
    for (int b = 0; b < count && count > 1; ++b) {
      EXPECT_EQ(game.bowlerMarks[b][0], -1) << count << " bowlers, bowler " << b + 1;
      EXPECT_EQ(game.bowlerTotals[b][9], -1);
      EXPECT_EQ(game.bowlerFrameIndex[b], 0);
      EXPECT_EQ(game.bowlerGameOver[b], 0);
    }
    for (int b = 0; b < count; ++b) EXPECT_EQ(RunningTotalOf(b), 0);
  }
}

// The game as its last ball leaves it: every bowler's final total, the last
// bowler's sheet up.
void FinishCompanyGame(const std::vector<int16_t>& totals) {
  game.bowlerCount = static_cast<int16_t>(totals.size());
  StartNewGame();
  const int last = static_cast<int>(totals.size()) - 1;
  for (int b = 0; b <= last; ++b) game.bowlerTotals[b][9] = totals[b];
  game.currentBowler = static_cast<int16_t>(last);
  game.frameTotals[9] = totals[last];
  game.frameIndex = 9;
  game.gameOver = 1;
}

std::string Initials(int row) { return std::string(game.highScoreInitials[row], 3); }

void TypeInitials(const char* initials) {
  for (const char* c = initials; *c; ++c) {
    game.lastKeyCode = static_cast<uint8_t>(*c);
    RunMenuTick();
  }
  Press(kKeyEnter);
}

TEST_F(CompanyMenusTest, QualifyingBowlersEnterTheirInitialsInTurnBestFirst) {
  FinishCompanyGame({150, 210, 150, 10});
  Press(kKeyEnter);  // "Game Complete": to the high scores
  ASSERT_EQ(game.screenMode, HighScores);
  ASSERT_EQ(game.entryRow, 0) << "the best, 210, first";
  EXPECT_EQ(game.entryBowler, 1);
  TypeInitials("BOB");
  // Then the two 150s in the bowlers' order, each above the equal rows.
  EXPECT_EQ(game.entryBowler, 0);
  const int first150 = game.entryRow;
  EXPECT_EQ(game.highScores[first150], 150);
  TypeInitials("AL");
  EXPECT_EQ(game.entryBowler, 2);
  EXPECT_EQ(game.entryRow, first150) << "the later equal score goes above";
  TypeInitials("CY");
  EXPECT_EQ(game.entryRow, -1) << "10 does not reach the table";
  EXPECT_EQ(game.screenMode, HighScores);
  EXPECT_EQ(Initials(0), "BOB");
  EXPECT_EQ(Initials(first150), "CY ");
  EXPECT_EQ(Initials(first150 + 1), "AL ");
  EXPECT_EQ(std::string(game.bowlerInitials[1], 3), "BOB");
  EXPECT_EQ(std::string(game.bowlerInitials[0], 3), "AL ");
  EXPECT_EQ(game.bowlerInitials[3][0], '\0') << "no entry, no initials";
  Press(kKeyEnter);
  EXPECT_EQ(game.screenMode, TitleMenu);
}

// Several bowlers' rows are placed exactly as one bowler's games of the same
// scores would be, played one after another best first: a new score equal to
// old ones goes above them, one that no longer reaches row 9 is left out.
TEST_F(CompanyMenusTest, EveryQualifyingRowFollowsTheOneBowlerTieRule) {
  struct Case {
    const char* what;
    std::vector<int16_t> table;
    std::vector<int16_t> totals;
  };
  const Case cases[] = {
      {"a table of equal scores", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {100, 100, 100}},
      {"equal to row 9 only", {200, 180, 160, 140, 120, 100, 80, 60, 40, 20}, {20, 20, 20, 20, 20, 20}},
      {"pushed below the table", {90, 90, 90, 90, 90, 90, 90, 80, 50, 50}, {50, 300, 90, 50, 49}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One bowler's games, best first, each entry ended at once.
    ResetMenuState();
    for (int row = 0; row < 10; ++row) game.highScores[row] = c.table[row];
    std::vector<int16_t> sorted = c.totals;
    std::stable_sort(sorted.begin(), sorted.end(), [](int16_t a, int16_t b) { return a > b; });
    int entries = 0;
    for (int16_t score : sorted) {
      game.frameTotals[9] = score;
      game.screenMode = HighScores;
      InsertHighScore();
      if (game.entryRow >= 0) {
        ++entries;
        game.highScoreInitials[game.entryRow][0] = static_cast<char>('A' + entries);
        EndInitialsEntry();
      }
    }
    int16_t expected[10];
    char expectedInitials[10];
    for (int row = 0; row < 10; ++row) {
      expected[row] = game.highScores[row];
      expectedInitials[row] = game.highScoreInitials[row][0];
    }
    // The same scores as one company's game.
    ResetMenuState();
    for (int row = 0; row < 10; ++row) game.highScores[row] = c.table[row];
    FinishCompanyGame(c.totals);
    game.screenMode = HighScores;
    InsertHighScore();
    int company = 0;
    while (game.entryRow >= 0 && company < 10) {
      ++company;
      game.highScoreInitials[game.entryRow][0] = static_cast<char>('A' + company);
      EndInitialsEntry();
    }
    EXPECT_EQ(company, entries);
    for (int row = 0; row < 10; ++row) {
      EXPECT_EQ(game.highScores[row], expected[row]) << "row " << row;
      EXPECT_EQ(game.highScoreInitials[row][0], expectedInitials[row]) << "row " << row;
    }
  }
}

TEST_F(CompanyMenusTest, AGameLeftWithEscapeKeepsNobodysScore) {
  FinishCompanyGame({250, 260, 270});
  game.gameOver = 0;  // the last bowler's tenth is still to come
  game.bowlerGameOver[0] = game.bowlerGameOver[1] = 1;
  Press(kKeyEscape);
  EXPECT_EQ(game.screenMode, TitleMenu);
  EXPECT_EQ(game.entryRow, -1);
  EXPECT_EQ(game.highScores[0], 200);
  EXPECT_EQ(game.entryQueueLength, 0);
}

// The lane shows the ball of the bowler who is up; the carousel keeps its
// own, and a ball the catalogue does not have is never drawn.
TEST_F(CompanyMenusTest, TheFrameDrawsTheBallOfTheBowlerWhoIsUp) {
  struct Case {
    int16_t count, screen, current, hisBall;
    int16_t drawn;
  };
  const Case cases[] = {
      {3, InGame, 1, 7, 7},
      {3, InGame, 2, 12, 2},      // outside the ten balls: the carousel's
      {3, BallSelect, 1, 7, 2},   // the carousel shows its own
      {1, InGame, 0, 7, 2},       // one bowler: as ever
  };
  for (const Case& c : cases) {
    game.ballIndex = 2;
    game.bowlerCount = c.count;
    game.screenMode = c.screen;
    game.currentBowler = c.current;
    game.bowlerBalls[c.current] = c.hisBall;
    FrameView view;
    TakeFrameView(view);
    EXPECT_EQ(view.ballIndex, c.drawn) << c.count << " bowlers, screen " << c.screen;
  }
}

TEST_F(CompanyMenusTest, TheFramesStandingsAreTheTicksWithTiesInBowlerOrder) {
  FinishCompanyGame({120, 150, 150, 90});
  game.screenMode = InGame;
  FrameView view;
  TakeFrameView(view);
  int16_t order[kMaxBowlers];
  StandingsOrder(order);
  for (int place = 0; place < 4; ++place) {
    EXPECT_EQ(view.bowlerStandings[place], order[place]) << place;
    EXPECT_EQ(view.bowlerRunningTotals[order[place]], RunningTotalOf(order[place]));
  }
  EXPECT_EQ(view.bowlerStandings[0], 1);
  EXPECT_EQ(view.bowlerStandings[1], 2);
}

}  // namespace
