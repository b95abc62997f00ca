// Scoring through ball sequences. Each sequence is the pins each ball knocked
// down; the game is fed one ball at a time (directly through ScoreBall and
// AdvanceFrame as the pinsetter calls them, and through the whole pinsetter
// cycle), and after every ball the sheet, and the pins set up for the next
// ball, are compared with the independent reference scorer.
#include "game/sim/scoring.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/shell/state/game_state.h"
#include "game/sim/pins.h"
#include "game/sim/pinsetter.h"
#include "game/sim/random_draw.h"
#include "tests/support/reference_scorer.h"

namespace {

struct Sheet {
  std::array<int16_t, 21> marks;
  std::array<int16_t, 10> totals;
  int16_t gameOver;
};

// ---- The independent scorer --------------------------------------------

Sheet ExpectedSheet(const std::vector<int>& rolls) {
  const ReferenceSheet reference = ScoreReferenceGame(rolls);
  EXPECT_TRUE(reference.error.empty()) << reference.error;
  Sheet sheet;
  sheet.marks = reference.ballMarks;
  sheet.totals = reference.frameTotals;
  sheet.gameOver = reference.complete ? 1 : 0;
  return sheet;
}

Sheet ActualSheet() {
  Sheet sheet;
  for (int s = 0; s < 21; ++s) sheet.marks[s] = game.ballMarks[s];
  for (int f = 0; f < 10; ++f) sheet.totals[f] = game.frameTotals[f];
  sheet.gameOver = game.gameOver;
  return sheet;
}

std::string Describe(const Sheet& s) {
  std::string out = "marks";
  for (int16_t m : s.marks) out.append(" ").append(std::to_string(m));
  out += " | totals";
  for (int16_t t : s.totals) out.append(" ").append(std::to_string(t));
  out.append(" | gameOver ").append(std::to_string(s.gameOver));
  return out;
}

void ExpectSheet(const Sheet& want, const std::string& where) {
  Sheet got = ActualSheet();
  EXPECT_EQ(got.marks, want.marks)
      << where << "\n want " << Describe(want) << "\n got  " << Describe(got);
  EXPECT_EQ(got.totals, want.totals)
      << where << "\n want " << Describe(want) << "\n got  " << Describe(got);
  EXPECT_EQ(got.gameOver, want.gameOver) << where;
}

// ---- Two ways of bowling a ball -----------------------------------------

void NewGame() {
  game = GameState{};
  SeedGameRandom(7);
  for (int i = 0; i < 10; ++i) {
    game.deckSpots[i][0] = kPinSpots[i][0];
    game.deckSpots[i][1] = kPinSpots[i][1];
    game.pins[i].inPlay = 1;
  }
  SetUpNextBall();
}

int PinsInPlay() {
  int n = 0;
  for (const Pin& pin : game.pins) n += pin.inPlay == 1;
  return n;
}

// Marks the first `count` pins in play as touched, as the pin contacts do.
void KnockPins(int count) {
  ASSERT_LE(count, PinsInPlay());
  int left = count;
  for (Pin& pin : game.pins) {
    if (left == 0) break;
    if (pin.inPlay == 1 && pin.knocked == 0) {
      pin.knocked = 1;
      --left;
    }
  }
  game.pinsKnocked = static_cast<int16_t>(count);
}

// The bookkeeping the pinsetter does around the scoring, without the machine.
void BowlDirect(int count) {
  KnockPins(count);
  ScoreBall();
  if (!DueBallFacesStandingPins()) {
    for (Pin& pin : game.pins) pin.inPlay = 0;
    RackPins(29);
    for (Pin& pin : game.pins) pin.inPlay = 1;
    AdvanceFrame();
  } else {
    for (Pin& pin : game.pins) {
      if (pin.knocked == 1) pin.inPlay = 0;
    }
  }
  game.pinsKnocked = 0;
  game.pinHitSounded = 0;
  RackPins(7.5f);
  if (game.ballInFrame == 0) {
    for (Pin& pin : game.pins) pin.inPlay = 1;
  }
}

// The ball rides the lift; the whole cycle runs; the next ball is set up.
void BowlThroughPinsetter(int count) {
  KnockPins(count);
  game.ballReturnStage = 1;
  for (int tick = 0; tick < 10000 && game.deckTimer != 1501; ++tick) RunPinsetter();
  ASSERT_EQ(game.deckTimer, 1501);
  SetUpNextBall();
}

using Bowl = void (*)(int);

struct Case {
  const char* name;
  std::vector<int> rolls;
  // Checked against the slots and totals given here as well as the scorer.
  std::vector<std::pair<int, int>> marks;   // slot, mark
  std::vector<std::pair<int, int>> totals;  // frame, total (-1 pending)
  int gameOver;
};

std::vector<int> Repeat(int pins, int balls) { return std::vector<int>(balls, pins); }

std::vector<int> Then(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"seven_three_waits", {7, 3}, {{0, 7}, {1, 10}}, {{0, -1}}, 0},
      {"seven_three_then_five", {7, 3, 5}, {{2, 5}}, {{0, 15}, {1, -1}}, 0},
      {"seven_nought", {7, 0}, {{0, 7}, {1, 12}}, {{0, 7}}, 0},
      {"nought_nought", {0, 0}, {{0, 0}, {1, 12}}, {{0, 0}}, 0},
      {"strike_then_five_nought",
       {10, 5, 0},
       {{0, 11}, {1, -1}, {2, 5}, {3, 12}},
       {{0, 15}, {1, 20}},
       0},
      {"three_strikes", {10, 10, 10}, {{0, 11}, {2, 11}, {4, 11}}, {{0, 30}, {1, -1}}, 0},
      {"perfect_game",
       Repeat(10, 12),
       {{18, 11}, {19, 11}, {20, 11}},
       {{0, 30}, {8, 270}, {9, 300}},
       1},
      {"tenth_seven_three_strike",
       Then(Repeat(0, 18), {7, 3, 10}),
       {{18, 7}, {19, 10}, {20, 11}},
       {{9, 20}},
       1},
      {"tenth_strike_seven_spare",
       Then(Repeat(0, 18), {10, 7, 3}),
       {{18, 11}, {19, 7}, {20, 10}},
       {{9, 20}},
       1},
      {"tenth_strike_nine_nought",
       Then(Repeat(0, 18), {10, 9, 0}),
       {{18, 11}, {19, 9}, {20, 0}},
       {{9, 19}},
       1},
      {"tenth_strike_nought_then_all_ten_is_a_spare",
       Then(Repeat(0, 18), {10, 0, 10}),
       {{18, 11}, {19, 12}, {20, 10}},
       {{9, 20}},
       1},
      {"tenth_strike_strike_seven",
       Then(Repeat(0, 18), {10, 10, 7}),
       {{18, 11}, {19, 11}, {20, 7}},
       {{9, 27}},
       1},
      {"tenth_seven_two", Then(Repeat(0, 18), {7, 2}), {{18, 7}, {19, 2}, {20, -1}}, {{9, 9}}, 1},
      {"tenth_strike_nought_nought",
       Then(Repeat(0, 18), {10, 0, 0}),
       {{18, 11}, {19, 12}, {20, 0}},
       {{9, 10}},
       1},
      {"tenth_nought_then_all_ten_is_a_spare",
       Then(Repeat(0, 18), {0, 10, 7}),
       {{18, 0}, {19, 10}, {20, 7}},
       {{9, 17}},
       1},
      {"tenth_strike_strike_pending",
       Then(Repeat(0, 18), {10, 10}),
       {{19, 11}, {20, -1}},
       {{8, 0}, {9, -1}},
       0},
      {"ninth_strike_into_tenth_strike_seven",
       Then(Repeat(0, 16), {10, 10, 7}),
       {{16, 11}, {17, -1}, {18, 11}, {19, 7}},
       {{7, 0}, {8, 27}, {9, -1}},
       0},
      {"ninth_strike_tenth_strike_seven_two",
       Then(Repeat(0, 16), {10, 10, 7, 2}),
       {{20, 2}},
       {{8, 27}, {9, 46}},
       1},
      {"ninth_strike_tenth_strike_seven_spare",
       Then(Repeat(0, 16), {10, 10, 7, 3}),
       {{20, 10}},
       {{8, 27}, {9, 47}},
       1},
      {"pending_strike_holds_later_frames", {10, 3}, {{2, 3}}, {{0, -1}, {1, -1}}, 0},
      {"pending_strike_filled_with_next", {10, 3, 4}, {}, {{0, 17}, {1, 24}}, 0},
      {"pending_double_then_open", {10, 10, 3, 4}, {}, {{0, 23}, {1, 40}, {2, 47}}, 0},
      {"spares_all_game", Repeat(5, 21), {{1, 10}, {19, 10}, {20, 5}}, {{0, 15}, {9, 150}}, 1},
      {"nines_and_misses",
       Then(Repeat(9, 1), {0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0}),
       {{1, 12}},
       {{9, 90}},
       1},
      {"gutter_game", Repeat(0, 20), {{19, 12}}, {{9, 0}}, 1},
      {"strike_spare_alternating",
       {10, 4, 6, 10, 4, 6, 10, 4, 6, 10, 4, 6, 10, 4, 6, 10},
       {},
       {{0, 20}, {9, 200}},
       1},
  };
  return cases;
}

// After each ball the sheet, and the pins in play for the next one, are the
// reference scorer's.
void ExpectAfterBall(const std::vector<int>& rolls, const std::string& where) {
  ExpectSheet(ExpectedSheet(rolls), where);
  const ReferenceSheet reference = ScoreReferenceGame(rolls);
  if (!reference.complete) {
    EXPECT_EQ(PinsInPlay(), reference.pinsForNextBall) << where;
  }
}

void RunCase(const Case& c, Bowl bowl) {
  NewGame();
  for (size_t n = 0; n < c.rolls.size(); ++n) {
    bowl(c.rolls[n]);
    if (::testing::Test::HasFatalFailure()) return;
    std::vector<int> prefix(c.rolls.begin(), c.rolls.begin() + static_cast<long>(n) + 1);
    ExpectAfterBall(prefix, std::string(c.name) + " after ball " + std::to_string(n + 1));
  }
  for (auto [slot, mark] : c.marks)
    EXPECT_EQ(game.ballMarks[slot], mark) << c.name << " slot " << slot;
  for (auto [frame, total] : c.totals)
    EXPECT_EQ(game.frameTotals[frame], total) << c.name << " frame " << frame;
  EXPECT_EQ(game.gameOver, c.gameOver) << c.name;
}

class ScoringSequence : public ::testing::TestWithParam<Case> {};

TEST_P(ScoringSequence, DirectBookkeeping) { RunCase(GetParam(), BowlDirect); }

TEST_P(ScoringSequence, ThroughPinsetterCycle) { RunCase(GetParam(), BowlThroughPinsetter); }

INSTANTIATE_TEST_SUITE_P(Games, ScoringSequence, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Random legal games against the scorer: many with the bookkeeping alone, a
// few through the real pinsetter cycle.
void PlayRandomGames(Bowl bowl, int games, uint32_t seed) {
  uint32_t state = seed;
  auto next = [&](int k) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % static_cast<uint32_t>(k));
  };
  for (int gameNumber = 0; gameNumber < games; ++gameNumber) {
    NewGame();
    std::vector<int> rolls;
    while (game.gameOver == 0 && rolls.size() < 21) {
      int standing = PinsInPlay();
      // Strikes and spares often enough to exercise the bonuses.
      int knocked = next(3) == 0 ? standing : next(standing + 1);
      rolls.push_back(knocked);
      bowl(knocked);
      if (::testing::Test::HasFatalFailure()) return;
      ExpectAfterBall(rolls, "random game " + std::to_string(gameNumber));
    }
    EXPECT_EQ(game.gameOver, 1);
    EXPECT_GE(game.frameTotals[9], 0);
    EXPECT_LE(game.frameTotals[9], 300);
  }
}

TEST(ScoringRandomGames, DirectBookkeepingAgreesWithScorer) {
  PlayRandomGames(BowlDirect, 400, 12345);
}

TEST(ScoringRandomGames, PinsetterCycleAgreesWithScorer) {
  PlayRandomGames(BowlThroughPinsetter, 12, 999);
}

// Every tenth frame the rules allow, after a ninth-frame strike that takes
// the tenth frame's first two balls as its bonus.
void PlayEveryTenthFrame(Bowl bowl) {
  const std::vector<int> upToTenth = Then(Repeat(0, 16), {10});
  NewGame();
  for (int pins : upToTenth) bowl(pins);
  ASSERT_EQ(game.frameIndex, 9);
  const GameState atTenth = game;
  int frames = 0;
  std::vector<std::vector<int>> pending = {{}};
  while (!pending.empty()) {
    std::vector<int> tenth = pending.back();
    pending.pop_back();
    const ReferenceSheet reference = ScoreReferenceGame(Then(upToTenth, tenth));
    ASSERT_TRUE(reference.error.empty()) << reference.error;
    if (!reference.complete) {
      for (int k = 0; k <= reference.pinsForNextBall; ++k) pending.push_back(Then(tenth, {k}));
      continue;
    }
    ++frames;
    game = atTenth;
    std::string where = "tenth frame";
    for (int pins : tenth) where.append(" ").append(std::to_string(pins));
    std::vector<int> rolls = upToTenth;
    for (int pins : tenth) {
      bowl(pins);
      if (::testing::Test::HasFatalFailure()) return;
      rolls.push_back(pins);
      ExpectAfterBall(rolls, where);
    }
    EXPECT_EQ(game.gameOver, 1) << where;
    EXPECT_LE(game.frameTotals[9], 300) << where;
    if (::testing::Test::HasFailure()) return;
  }
  // 76 after a first-ball strike, 10 x 11 spares with their third ball, 55 open.
  EXPECT_EQ(frames, 241);
}

TEST(ScoringTenthFrame, EveryTenthFrameByTheBookkeeping) { PlayEveryTenthFrame(BowlDirect); }

TEST(ScoringTenthFrame, EveryTenthFrameThroughThePinsetterCycle) {
  PlayEveryTenthFrame(BowlThroughPinsetter);
}

// ---- Bookkeeping at the edges of the sheet ------------------------------

// A slot past the sheet is never written, whatever the frame counters hold.
TEST(ScoringBounds, CountersOutsideTheSheetWriteNothing) {
  struct Bad {
    int16_t frame;
    int16_t ball;
  };
  for (Bad bad : {Bad{9, 3}, Bad{10, 0}, Bad{-1, 0}, Bad{0, -1}, Bad{32767, 32767}}) {
    NewGame();
    game.frameIndex = bad.frame;
    game.ballInFrame = bad.ball;
    game.pinsKnocked = 4;
    Sheet before = ActualSheet();
    ScoreBall();
    AdvanceFrame();
    Sheet after = ActualSheet();
    EXPECT_EQ(after.marks, before.marks) << bad.frame << "," << bad.ball;
    EXPECT_EQ(after.totals, before.totals) << bad.frame << "," << bad.ball;
  }
}

// A second ball at a rack the first ball did not touch counts against the
// pins still in play, not against ten.
TEST(ScoringMarks, SpareCountsAgainstStandingPins) {
  NewGame();
  BowlDirect(4);
  EXPECT_EQ(PinsInPlay(), 6);
  KnockPins(6);
  ScoreBall();
  EXPECT_EQ(game.ballMarks[1], 10);
  EXPECT_EQ(game.ballInFrame, 2);
}

}  // namespace
