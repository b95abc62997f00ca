// A scripted game plays out the same whatever the hints show and however the
// timer runs it: by single ticks, by timer periods, with Space held to
// fast-forward. Each ball knocks the same pins and leaves the same state.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/menus/hints.h"
#include "game/shell/state/game_state.h"
#include "platform/virtual_keys.h"
#include "tests/game/sim/game_driver.h"
#include "tests/support/fresh_game.h"
#include "tests/support/state_diff.h"

namespace {

constexpr uint32_t kSeed = 20261218;

struct PlayedGame {
  std::vector<int> pinsPerBall;
  std::vector<GameState> afterEachBall;  // at the next ball's set-up
  std::set<int16_t> hintsShown;
  long ticks = 0, steps = 0;
};

// The scripted player from the title to gameOver; `prepare` sets up the run
// and the driver before the first tick.
PlayedGame Play(const std::function<void(GameDriver&)>& prepare) {
  ResetToFreshGame(kSeed);
  GameDriver driver;
  PlayedGame played;
  prepare(driver);
  auto before = driver.beforeTick;
  driver.beforeTick = [&](long tick) {
    played.hintsShown.insert(game.hintShown);
    if (before) before(tick);
  };
  bool ok = driver.StartGameFromTitle();
  for (int ball = 0; ok && game.gameOver == 0 && ball < 22; ++ball) {
    ok = driver.BowlBall(ScriptedPlan(ball));
    played.afterEachBall.push_back(game);
  }
  EXPECT_TRUE(ok) << driver.failure();
  EXPECT_EQ(game.gameOver, 1);
  played.pinsPerBall = driver.pinsPerBall();
  played.ticks = driver.ticks();
  played.steps = driver.steps();
  return played;
}

void ExpectSameGame(const PlayedGame& a, const PlayedGame& b, const std::set<std::string>& mayDiffer) {
  EXPECT_EQ(a.pinsPerBall, b.pinsPerBall);
  EXPECT_EQ(a.ticks, b.ticks) << "every ball ends on the same tick";
  ASSERT_EQ(a.afterEachBall.size(), b.afterEachBall.size());
  for (size_t ball = 0; ball < a.afterEachBall.size(); ++ball) {
    EXPECT_EQ(DifferingFieldsBut(a.afterEachBall[ball], b.afterEachBall[ball], mayDiffer),
              std::vector<std::string>{})
        << "after ball " << ball;
  }
}

const std::set<std::string> kHintFields = {"idleTicks", "hintPhase", "hintShown", "learnerGame",
                                           "gameCompletedInRun"};

TEST(SameGame, HintsNeverChangeWhatTheGameDoes) {
  // The run's first game shows a hint in every phase; a later one only after
  // idle seconds, which this player never leaves.
  const PlayedGame learner = Play([](GameDriver&) {});
  const PlayedGame later = Play([](GameDriver&) { game.gameCompletedInRun = 1; });
  EXPECT_EQ(learner.hintsShown.size(), static_cast<size_t>(kHintCount)) << "every hint showed";
  EXPECT_EQ(later.hintsShown, std::set<int16_t>{NoHint});
  ExpectSameGame(learner, later, kHintFields);
}

TEST(SameGame, SpaceFastForwardsWithoutChangingTheGame) {
  const PlayedGame ticked = Play([](GameDriver&) {});
  struct Case {
    const char* name;
    std::function<void(GameDriver&)> prepare;
    bool fast;
  };
  const Case cases[] = {
      {"timer periods", [](GameDriver& d) { d.timerPeriods = true; }, false},
      {"Space held from the release",
       [](GameDriver& d) {
         d.timerPeriods = true;
         d.beforeTick = [](long) { game.keyDown[kKeySpace] = game.ballHoldState == 2; };
       },
       true},
      // Outside the roll Space must act as nothing at all.
      {"Space held the whole game",
       [](GameDriver& d) {
         d.timerPeriods = true;
         d.beforeTick = [](long) { game.keyDown[kKeySpace] = 1; };
       },
       true},
  };
  std::set<std::string> mayDiffer = kHintFields;  // Space held is the player acting
  mayDiffer.insert({"keyDown", "fastForwarding"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayedGame played = Play(c.prepare);
    ExpectSameGame(ticked, played, mayDiffer);
    if (c.fast) {
      // Most of a ball's time is from the release to the next set-up.
      EXPECT_LT(played.steps, played.ticks / 2) << played.ticks << " ticks";
    } else {
      EXPECT_EQ(played.steps, played.ticks);
    }
  }
}

}  // namespace
