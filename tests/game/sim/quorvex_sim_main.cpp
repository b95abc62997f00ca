// quorvex-sim: whole scripted games through GameTick, no display, for
// comparing builds. Every game starts fresh from its own seed and is bowled
// by a player drawn from that seed (stance, the three meters, slow motion
// now and then); the output is plain text, so two builds of the game (two
// systems, two compilers) can be compared with diff. Each game's hash digests
// the whole simulation state as it stands every time a ball is marked and at
// the end, so a difference in a single bit of a pin's position shows even
// when every count agrees:
//
//   game 3 seed 1003: balls 7 3 10 ... | marks 7 10 11 ... | totals 20 ... 143 | hash 5f1e...
//   20 games, 2871 points, 5321098 ticks, hash 9c0d...
//
//   quorvex-sim [GAMES [FIRST_SEED]]     (20 games from seed 1001)
//
// Exit status 0 when every game ran to its end consistently, 1 otherwise.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "game/shell/state/game_state.h"
#include "tests/game/sim/game_driver.h"
#include "tests/support/fresh_game.h"

namespace {

BallPlan DrawPlan(std::mt19937& random) {
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  BallPlan plan;
  plan.leftTicks = uniform(500, 1100);
  plan.upTicks = uniform(0, 900);
  plan.aimTicks = uniform(420, 600);
  plan.powerTicks = uniform(300, 1200);
  plan.wristTicks = uniform(200, 700);
  if (uniform(0, 3) == 0) {
    plan.slowKey = '0' + uniform(2, 9);
    plan.slowFromTick = uniform(0, 3000);
    plan.slowTicks = uniform(1, 1500);
  }
  return plan;
}

uint64_t Mix(uint64_t hash, uint64_t value) { return (hash ^ value) * 1099511628211ull; }

std::string Join(const char* label, const int16_t* values, int count) {
  std::string text = label;
  for (int i = 0; i < count; ++i) text += ' ' + std::to_string(values[i]);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 20;
  const uint32_t firstSeed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1001;
  uint64_t combined = 1469598103934665603ull;
  long points = 0, ticks = 0;
  int failed = 0;
  for (int g = 0; g < games; ++g) {
    const uint32_t seed = firstSeed + static_cast<uint32_t>(g);
    ResetToFreshGame(seed);
    std::mt19937 random(seed);
    GameDriver driver;
    uint64_t hash = 1469598103934665603ull;
    int16_t marks[kBallSlots];
    std::memcpy(marks, game.ballMarks, sizeof marks);
    // Before each tick: the state the last one left, when it marked a ball.
    driver.beforeTick = [&](long) {
      if (std::memcmp(marks, game.ballMarks, sizeof marks) == 0) return;
      std::memcpy(marks, game.ballMarks, sizeof marks);
      hash = Mix(hash, HashGameState());
    };
    const bool played = driver.StartGameFromTitle() &&
                        driver.BowlGame([&](int) { return DrawPlan(random); });
    hash = Mix(hash, HashGameState());
    std::string balls = "balls";
    for (int pins : driver.pinsPerBall()) balls += ' ' + std::to_string(pins);
    std::printf("game %d seed %" PRIu32 ": %s | %s | %s | hash %016" PRIx64 "%s%s\n", g + 1, seed,
                balls.c_str(), Join("marks", game.ballMarks, 21).c_str(),
                Join("totals", game.frameTotals, 10).c_str(), hash, played ? "" : " | FAILED: ",
                played ? "" : driver.failure().c_str());
    failed += played ? 0 : 1;
    points += game.frameTotals[9];
    ticks += driver.ticks();
    combined = Mix(combined, hash);
  }
  std::printf("%d games, %ld points, %ld ticks, hash %016" PRIx64 "\n", games, points, ticks, combined);
  return failed == 0 ? 0 : 1;
}
