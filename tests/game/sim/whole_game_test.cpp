// Whole games from the title screen to gameOver, bowled through GameTick with
// keys only: a scripted player, its repeatability, a soak of random players
// checked against an independent scorer, and bad input of every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "game/shell/state/game_state.h"
#include "tests/game/sim/game_driver.h"
#include "tests/support/reference_scorer.h"
#include "tests/support/cue_recorder.h"
#include "tests/support/fresh_game.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

template <size_t N>
std::vector<int16_t> AsVector(const int16_t (&values)[N]) {
  return std::vector<int16_t>(values, values + N);
}

template <size_t N>
std::vector<int16_t> AsVector(const std::array<int16_t, N>& values) {
  return std::vector<int16_t>(values.begin(), values.end());
}

TEST(ReferenceScorer, ScoresOrdinaryTenPinGames) {
  struct Case {
    std::vector<int> balls;
    int16_t total;
    int16_t marks0, marks1, marks18, marks19, marks20;
  };
  const Case cases[] = {
      {std::vector<int>(12, 10), 300, 11, -1, 11, 11, 11},
      {std::vector<int>(20, 0), 0, 0, 12, 0, 12, -1},
      {{0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 10}, 90 + 20, 0, 10, 0, 10, 11},
      {{7, 3, 7, 3, 7, 3, 7, 3, 7, 3, 7, 3, 7, 3, 7, 3, 7, 3, 7, 3, 10}, 17 * 9 + 20, 7, 10, 7, 10, 11},
      {{9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 10, 10, 7, 3}, 72 + 27 + 20, 9, 12, 11, 7, 10},
      // After a tenth-frame strike a second ball short of a strike leaves its
      // pins for the third: clearing them is a spare, also after a miss.
      {{9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 10, 8, 2}, 81 + 20, 9, 12, 11, 8, 10},
      {{9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 10, 0, 10}, 81 + 20, 9, 12, 11, 12, 10},
      {{9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 10, 9, 0}, 81 + 19, 9, 12, 11, 9, 0},
      {{9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 10, 10, 7}, 81 + 27, 9, 12, 11, 11, 7},
  };
  for (const Case& c : cases) {
    const ReferenceSheet sheet = ScoreReferenceGame(c.balls);
    EXPECT_TRUE(sheet.error.empty()) << sheet.error;
    EXPECT_TRUE(sheet.complete);
    EXPECT_EQ(sheet.frameTotals[9], c.total);
    EXPECT_EQ(sheet.ballMarks[0], c.marks0);
    EXPECT_EQ(sheet.ballMarks[1], c.marks1);
    EXPECT_EQ(sheet.ballMarks[18], c.marks18);
    EXPECT_EQ(sheet.ballMarks[19], c.marks19);
    EXPECT_EQ(sheet.ballMarks[20], c.marks20);
  }
  const ReferenceSheet pending = ScoreReferenceGame({10, 10, 4});
  EXPECT_EQ(pending.frameTotals[0], 24);
  EXPECT_EQ(pending.frameTotals[1], -1);
  EXPECT_FALSE(pending.complete);
  EXPECT_EQ(pending.pinsFaced, (std::vector<int>{10, 10, 10}));
  EXPECT_EQ(pending.pinsForNextBall, 6);
}

TEST(ReferenceScorer, TenthFrameRacksFollowTheBallsBefore) {
  const std::vector<int> nines = {9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0};
  auto tenth = [&](std::vector<int> balls) {
    balls.insert(balls.begin(), nines.begin(), nines.end());
    return ScoreReferenceGame(balls);
  };
  struct Case {
    std::vector<int> balls;
    std::vector<int> faced;  // by the tenth frame's balls
    int nextBall;
  };
  const Case cases[] = {
      {{10}, {10}, 10},        {{10, 7}, {10, 10}, 3},         {{10, 0}, {10, 10}, 10},
      {{10, 10}, {10, 10}, 10}, {{7, 3}, {10, 3}, 10},          {{0, 10}, {10, 10}, 10},
      {{7}, {10}, 3},           {{10, 7, 3}, {10, 10, 3}, 0},   {{7, 2}, {10, 3}, 0},
  };
  for (const Case& c : cases) {
    const ReferenceSheet sheet = tenth(c.balls);
    ASSERT_TRUE(sheet.error.empty()) << sheet.error;
    const std::vector<int> faced(sheet.pinsFaced.begin() + 18, sheet.pinsFaced.end());
    EXPECT_EQ(faced, c.faced) << c.balls.size() << " balls from " << c.balls[0];
    EXPECT_EQ(sheet.pinsForNextBall, c.nextBall) << c.balls.size() << " balls from " << c.balls[0];
  }
  // X-8-X and X-9-9 knock more pins than the third ball faces.
  const std::vector<int> impossible[] = {{10, 8, 10}, {10, 9, 9}, {10, 0, 11}, {7, 4}};
  for (const std::vector<int>& balls : impossible) {
    EXPECT_FALSE(tenth(balls).error.empty()) << balls[0] << ", " << balls[1] << "...";
  }
}

// The score sheet the game shows must be the one the reference scorer works
// out from the pins each ball knocked down.
void ExpectSheetMatchesReference(const GameDriver& driver) {
  const ReferenceSheet sheet = ScoreReferenceGame(driver.pinsPerBall());
  ASSERT_TRUE(sheet.error.empty()) << sheet.error;
  EXPECT_TRUE(sheet.complete);
  EXPECT_EQ(AsVector(game.ballMarks), AsVector(sheet.ballMarks));
  EXPECT_EQ(AsVector(game.frameTotals), AsVector(sheet.frameTotals));
  EXPECT_EQ(driver.pinsFaced(), sheet.pinsFaced) << "the pins each ball was bowled at";
  EXPECT_GE(game.frameTotals[9], 0);
  EXPECT_LE(game.frameTotals[9], 300);
}

void ExpectCleanNewGame() {
  EXPECT_EQ(game.screenMode, InGame);
  EXPECT_EQ(AsVector(game.ballMarks), std::vector<int16_t>(21, -1));
  EXPECT_EQ(AsVector(game.frameTotals), std::vector<int16_t>(10, -1));
  EXPECT_EQ(game.frameIndex, 0);
  EXPECT_EQ(game.ballInFrame, 0);
  EXPECT_EQ(game.gameOver, 0);
  EXPECT_EQ(game.approachActive, 0);
  EXPECT_EQ(game.throwStage, 0);
  EXPECT_EQ(game.ballReturnStage, 0);
  EXPECT_FLOAT_EQ(game.timeScale, 1);
  for (int i = 0; i < 10; ++i) {
    const Pin& pin = game.pins[i];
    EXPECT_EQ(pin.inPlay, 1) << i;
    EXPECT_EQ(pin.knocked, 0) << i;
    EXPECT_FLOAT_EQ(pin.x, kPinSpots[i][0]) << i;
    EXPECT_FLOAT_EQ(pin.y, kPinSpots[i][1]) << i;
    EXPECT_FLOAT_EQ(pin.z, 7.5f) << i;
  }
}

struct PlayedGame {
  std::vector<int16_t> ballMarks;
  std::vector<int16_t> frameTotals;
  uint64_t hash = 0;
};

PlayedGame PlayScriptedGame(uint32_t seed) {
  ResetToFreshGame(seed);
  GameDriver driver;
  PlayedGame played;
  if (!driver.StartGameFromTitle() || !driver.BowlGame(ScriptedPlan)) {
    ADD_FAILURE() << driver.failure();
    return played;
  }
  EXPECT_EQ(game.gameOver, 1);
  ExpectSheetMatchesReference(driver);
  played.ballMarks = AsVector(game.ballMarks);
  played.frameTotals = AsVector(game.frameTotals);
  played.hash = HashGameState();
  return played;
}

TEST(WholeGame, ScriptedPlayerBowlsFromGoToGameOverAndTheSameSeedRepeatsIt) {
  PlayedGame first;
  {
    CueRecorder cues;
    first = PlayScriptedGame(20261218);
    ASSERT_FALSE(first.ballMarks.empty());
    EXPECT_GT(first.frameTotals[9], 30) << "the script knocks pins down";
    EXPECT_GE(cues.Count("data/sounds/ballreturn.wav"), 12);
    EXPECT_GE(cues.Count("data/sounds/step.wav"), 5 * 11);
  }
  const PlayedGame second = PlayScriptedGame(20261218);
  EXPECT_EQ(first.ballMarks, second.ballMarks);
  EXPECT_EQ(first.frameTotals, second.frameTotals);
  EXPECT_EQ(first.hash, second.hash);
}

BallPlan RandomPlan(std::mt19937& random) {
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  BallPlan plan;
  if (uniform(0, 1) == 0) {
    // Anything at all: any stance, the meters stopped anywhere.
    plan.leftTicks = uniform(0, 1700);
    plan.upTicks = uniform(0, 1100);
    plan.aimTicks = uniform(1, 2500);
    plan.powerTicks = uniform(1, 3000);
    plan.wristTicks = uniform(1, 3000);
  } else {
    // A bowler who means it: near the middle, aimed at the pocket.
    plan.leftTicks = uniform(650, 1000);
    plan.upTicks = uniform(0, 1040);
    plan.aimTicks = uniform(460, 560);
    plan.powerTicks = uniform(400, 1000);
    plan.wristTicks = uniform(300, 600);
  }
  if (uniform(0, 9) < 4) {
    plan.slowKey = '0' + uniform(1, 9);
    plan.slowFromTick = uniform(0, 4000);
    plan.slowTicks = uniform(1, plan.slowKey <= '3' ? 400 : 2500);
  }
  return plan;
}

int SoakGames() {
  if (const char* games = std::getenv("QUORVEX_SOAK_GAMES")) return std::max(1, std::atoi(games));
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return 1;
#else
  return 4;
#endif
}

TEST(WholeGame, SoakOfRandomPlayersAgreesWithTheReferenceScorer) {
  ResetToFreshGame(4242);
  std::mt19937 random(4242);
  GameDriver driver;
  const int games = SoakGames();
  int lowest = 300, highest = 0, strikes = 0;
  for (int g = 0; g < games; ++g) {
    driver.ClearGameRecord();
    ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
    ExpectCleanNewGame();
    ASSERT_TRUE(driver.BowlGame([&](int) { return RandomPlan(random); }))
        << "game " << g << ": " << driver.failure();
    ExpectSheetMatchesReference(driver);
    if (HasFailure()) {
      ADD_FAILURE() << "game " << g;
      return;
    }
    // The oil wears and carries down game after game but stays a sane amount.
    for (float oil : game.laneOil) ASSERT_TRUE(oil >= 0 && oil < 5) << "game " << g << ": oil " << oil;
    lowest = std::min<int>(lowest, game.frameTotals[9]);
    highest = std::max<int>(highest, game.frameTotals[9]);
    for (int16_t mark : game.ballMarks) strikes += mark == 11;
    ASSERT_TRUE(driver.ReturnToTitle()) << driver.failure();
  }
  std::printf("%d games, %ld ticks, scores %d..%d, %d strikes\n", games, driver.ticks(), lowest,
              highest, strikes);
}

// Phases of one ball in which Escape is pressed.
struct Phase {
  const char* name;
  bool (*reached)();
};
const Phase kPhases[] = {
    {"ball on the rack", [] { return true; }},
    {"holding", [] { return game.ballHoldState == 1; }},
    {"aiming", [] { return game.throwStage == 1; }},
    {"power", [] { return game.throwStage == 2; }},
    {"wrist", [] { return game.throwStage == 3; }},
    {"approach", [] { return game.approachActive == 1 && game.ballHoldState == 1; }},
    {"roll", [] { return game.ballHoldState == 2 && game.ballY < 400; }},
    {"among the pins", [] { return game.pinHitSounded == 1; }},
    {"pit", [] { return game.ballInPit == 1 && game.ballReturnStage == 0; }},
    {"lift", [] { return game.ballReturnStage == 1 && game.deckTimer > 200; }},
    {"return", [] { return game.ballReturnStage >= 2; }},
};

TEST(BadInput, EscapeInEveryPhaseLeavesTheGameConsistentAndANewGameStartsClean) {
  ResetToFreshGame(99);
  for (const Phase& phase : kPhases) {
    GameDriver driver;
    ASSERT_TRUE(driver.StartGameFromTitle()) << phase.name << ": " << driver.failure();
    ExpectCleanNewGame();
    // One whole ball first, so the sheet and the rack have something to lose.
    BallPlan plan;
    plan.leftTicks = 840;
    ASSERT_TRUE(driver.BowlBall(plan)) << driver.failure();
    // The next ball, played in the background until the phase: walk right to
    // pick up, left to the middle, then a confirm every 300 ticks.
    bool reached = phase.reached();
    long held = 0;
    driver.beforeTick = [&](long) {
      if (reached || phase.reached()) {
        reached = true;
        return;
      }
      game.keyDown[39] = game.ballHoldState == 0 ? 1 : 0;
      game.keyDown[37] = game.ballHoldState == 1 && game.throwStage == 0 && held < 840 ? 1 : 0;
      if (game.ballHoldState == 1) ++held;
      if (game.ballHoldState == 0) held = 0;
      game.keyDown[kEnter] = (held > 840 && held % 300 == 0) ? 1 : 0;
    };
    ASSERT_TRUE(driver.WaitUntil([&] { return reached; })) << phase.name << ": " << driver.failure();
    driver.beforeTick = nullptr;
    driver.ReleaseAllKeys();
    ASSERT_TRUE(driver.Press(kEscape)) << phase.name << ": " << driver.failure();
    EXPECT_EQ(game.screenMode, TitleMenu) << phase.name;
    EXPECT_EQ(game.approachActive, 0) << phase.name;
    ASSERT_TRUE(driver.Wait(2000)) << phase.name << ": " << driver.failure();
  }
  GameDriver driver;
  ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
  ExpectCleanNewGame();
}

// Random input for the mashing tests: keys flicker, the mouse jumps
// thousands of pixels, clicks arrive on any tick.
class Masher {
 public:
  explicit Masher(uint32_t seed) : random_(seed) {}

  bool Chance(int perMillion) { return Uniform(0, 999999) < perMillion; }
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  void Toggle(int key) { game.keyDown[key] = game.keyDown[key] ? 0 : 1; }
  // Pressed with one chance per tick while up, released with another.
  void Flicker(int key, int pressPerMillion, int releasePerMillion) {
    if (Chance(game.keyDown[key] ? releasePerMillion : pressPerMillion)) Toggle(key);
  }

  void MashMouseAndClicks(int perMillion = 50000) {
    if (Chance(perMillion)) game.leftButtonClicked = 1;
    if (Chance(perMillion)) game.rightButtonClicked = 1;
    if (Chance(perMillion)) {
      game.pendingMouseX += Uniform(-20000, 20000);
      game.pendingMouseY += Uniform(-20000, 20000);
    }
    game.lastKeyCode = static_cast<uint8_t>(Uniform(0, 255));
  }

  // Anything at all, on any screen: about eight of the 256 keys change on
  // every tick.
  void MashEverything() {
    for (int i = 0; i < 8; ++i) Toggle(Uniform(0, 255));
    Toggle(Uniform('0', '9'));
    MashMouseAndClicks();
  }

  // The game's own keys, with a rare Escape; off the game screen the player
  // heads straight back into a new game.
  void MashTheGame() {
    if (game.screenMode != InGame) {
      std::memset(game.keyDown, 0, sizeof game.keyDown);
      game.cursorX = 512;
      game.cursorY = 384;
      game.titleChoice = 0;
      game.ballMenuChoice = 1;
      enterDown_ = !enterDown_;
      game.keyDown[kEnter] = enterDown_;
      return;
    }
    static constexpr int kGameKeys[] = {37, 38, 39, 40, 'Q', 'O', 'P', 'M'};
    for (int key : kGameKeys) Flicker(key, 40000, 40000);
    // Confirms a few hundred ticks apart, so some throws are aimed.
    Flicker(kEnter, 2000, 50000);
    // Slow motion now and then, mostly mild.
    for (int digit = '0'; digit <= '9'; ++digit) Flicker(digit, digit <= '3' ? 50 : 500, 10000);
    if (Chance(5000)) Toggle(Uniform(0, 255));
    game.keyDown[kEscape] = Chance(20);
    MashMouseAndClicks(1000);
  }

 private:
  std::mt19937 random_;
  bool enterDown_ = false;
};

// QUORVEX_MASH_TICKS for a long run; shorter under the sanitizers.
long MashTicks() {
  if (const char* ticks = std::getenv("QUORVEX_MASH_TICKS")) return std::max(100000L, std::atol(ticks));
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return 100000;
#else
  return 200000;
#endif
}

void ExpectANewGameStartsCleanAndPlays(GameDriver& driver) {
  driver.beforeTick = nullptr;
  ASSERT_TRUE(driver.ReturnToTitle()) << driver.failure();
  // The player points back at the menus' first items: the mashing may have
  // left other items highlighted, and more bowlers chosen (Up and Down on
  // the balls) than the one who plays on here.
  game.bowlerCount = 1;
  game.quitRequested = 0;
  game.cursorX = 512;
  game.cursorY = 384;
  game.titleChoice = 0;
  game.ballMenuChoice = 1;
  ASSERT_TRUE(driver.Wait(10)) << driver.failure();
  ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
  ExpectCleanNewGame();
  BallPlan plan;
  plan.leftTicks = 840;
  ASSERT_TRUE(driver.BowlBall(plan)) << driver.failure();
  EXPECT_NE(game.ballMarks[0], -1) << "the first ball of the new game is scored";
}

TEST(BadInput, MashingEveryKeyAndHugeMouseMotionKeepTheGameConsistent) {
  ResetToFreshGame(2024);
  Masher masher(2024);
  GameDriver driver;
  ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
  driver.beforeTick = [&](long) { masher.MashEverything(); };
  ASSERT_TRUE(driver.Wait(30000)) << driver.failure();
  ExpectANewGameStartsCleanAndPlays(driver);
}

TEST(BadInput, MashingTheGameKeysThroughManyBallsKeepsTheGameConsistent) {
  ResetToFreshGame(31);
  Masher masher(31);
  GameDriver driver;
  ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
  long thrown = 0;
  long amongPins = 0;
  driver.beforeTick = [&](long) {
    masher.MashTheGame();
    thrown += game.approachActive;
    amongPins += game.pinHitSounded;
  };
  ASSERT_TRUE(driver.Wait(MashTicks())) << driver.failure();
  EXPECT_GT(thrown, MashTicks() / 10) << "the mashing throws balls";
  EXPECT_GT(amongPins, MashTicks() / 200) << "and some of them reach the pins";
  std::printf("%ld ticks: %ld thrown, %ld with a pin hit\n", MashTicks(), thrown, amongPins);
  ExpectANewGameStartsCleanAndPlays(driver);
}

TEST(BadInput, ConfirmsDuringTheApproachAndRollChangeNothingButTheArm) {
  ResetToFreshGame(5);
  GameDriver driver;
  ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
  long step = 0;
  driver.beforeTick = [&](long) {
    if (game.approachActive == 1) game.keyDown[kEnter] = (++step % 2) ? 1 : 0;
  };
  BallPlan plan;
  plan.leftTicks = 700;
  ASSERT_TRUE(driver.BowlBall(plan)) << driver.failure();
  EXPECT_NE(game.ballMarks[0], -1);
  EXPECT_EQ(game.frameIndex, game.ballMarks[0] == 11 ? 1 : 0);
}

}  // namespace

namespace {

TEST(TickOrder, PointerIsNotReadDuringTheThrowAndItsTravelLandsAtTheNextBall) {
  ResetToFreshGame(8);
  GameDriver driver;
  ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
  // Throw, then move the mouse right during the approach and the roll: it
  // neither moves the bowler nor is the pointer re-centred.
  ASSERT_TRUE(driver.HoldUntil(39, [] { return game.ballHoldState == 1; })) << driver.failure();
  ASSERT_TRUE(driver.HoldFor(37, 840)) << driver.failure();
  for (int confirm = 0; confirm < 4; ++confirm) ASSERT_TRUE(driver.Press(kEnter) && driver.Wait(400));
  ASSERT_EQ(game.approachActive, 1);
  game.pendingMouseX += 300;
  ASSERT_TRUE(driver.Wait(50)) << driver.failure();
  EXPECT_EQ(game.pendingMouseX, 300);
  game.pendingMouseX += 600;
  ASSERT_TRUE(driver.WaitUntil([] { return game.approachActive == 0; })) << driver.failure();
  // 900 pixels to the right, 135 units: applied in one motion on the set-up
  // tick, the bowler jumps to the right edge and picks up the ball at once.
  EXPECT_EQ(game.pendingMouseX, 0);
  EXPECT_FLOAT_EQ(game.ballX, 21);
  EXPECT_EQ(game.ballHoldState, 1);
}

TEST(TickOrder, SlowMotionChosenOnAMenuDoesNotCarryIntoTheNextGame) {
  ResetToFreshGame(9);
  GameDriver driver;
  ASSERT_TRUE(driver.Press('1')) << driver.failure();
  EXPECT_FLOAT_EQ(game.timeScaleTarget, 0.001f);
  ASSERT_TRUE(driver.StartGameFromTitle()) << driver.failure();
  EXPECT_FLOAT_EQ(game.timeScaleTarget, 1);
  EXPECT_FLOAT_EQ(game.timeScale, 1);
}

}  // namespace
