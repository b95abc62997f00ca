// GameTick in its heaviest phase (the ball among the pins with all ten pins
// knocked, lying and moving, so every pin-pair test runs) and in a menu tick.
#include <benchmark/benchmark.h>

#include "game/shell/state/game_state.h"
#include "game/menus/fast_forward.h"
#include "game/menus/game_tick.h"
#include "platform/virtual_keys.h"
#include "tests/support/fresh_game.h"

namespace {

// The ball rolling through the deck, every pin knocked and flying apart.
void SetUpBallAmongThePins() {
  ResetToFreshGame(1);
  game.screenMode = InGame;
  game.ballHoldState = 2;
  game.throwStage = 4;
  game.approachActive = 1;
  game.approachProgress = 1;
  game.stepIndex = 5;
  game.ballX = 1;
  game.ballY = 5;
  game.ballHeight = 4;
  game.ballSpeed = 0.35f;
  game.ballSideSpeed = -0.01f;
  game.cameraSpeed = 0.34f;
  game.cameraY = 40;
  for (int i = 0; i < 10; ++i) {
    Pin& pin = game.pins[i];
    pin.knocked = 1;
    pin.inPlay = 1;
    pin.tilt = (i % 2 ? 60.0f : -45.0f);
    pin.tiltRate = 0.2f;
    pin.leanDir = 36.0f * i;
    pin.leanDirRate = 0.3f;
    pin.vx = 0.05f * (i % 3 - 1);
    pin.vy = -0.08f;
    pin.vz = 0.05f;
    pin.z = 6;
  }
}

struct HotState {
  Pin pins[10];
  float ballX, ballY, ballSpeed, ballSideSpeed;
  int16_t pinsKnocked, pinHitSounded;
};

HotState Save() {
  HotState hot;
  for (int i = 0; i < 10; ++i) hot.pins[i] = game.pins[i];
  hot.ballX = game.ballX;
  hot.ballY = game.ballY;
  hot.ballSpeed = game.ballSpeed;
  hot.ballSideSpeed = game.ballSideSpeed;
  hot.pinsKnocked = game.pinsKnocked;
  hot.pinHitSounded = game.pinHitSounded;
  return hot;
}

void Restore(const HotState& hot) {
  for (int i = 0; i < 10; ++i) game.pins[i] = hot.pins[i];
  game.ballX = hot.ballX;
  game.ballY = hot.ballY;
  game.ballSpeed = hot.ballSpeed;
  game.ballSideSpeed = hot.ballSideSpeed;
  game.pinsKnocked = hot.pinsKnocked;
  game.pinHitSounded = hot.pinHitSounded;
}

// Every iteration is one tick from the same heavy moment (the restore of the
// pins and the ball, a few hundred bytes, is included in the figure).
void BM_GameTickBallAmongMovingPins(benchmark::State& state) {
  SetUpBallAmongThePins();
  const HotState hot = Save();
  for (auto _ : state) {
    Restore(hot);
    GameTick();
    benchmark::DoNotOptimize(game.pins[0].x);
  }
  state.counters["ticks_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameTickBallAmongMovingPins);

// The same moment played on: 140 ticks of the ball crossing the deck.
void BM_GameTickBallCrossingTheDeck(benchmark::State& state) {
  SetUpBallAmongThePins();
  const HotState hot = Save();
  constexpr int kTicks = 140;
  for (auto _ : state) {
    Restore(hot);
    for (int tick = 0; tick < kTicks; ++tick) GameTick();
    benchmark::DoNotOptimize(game.pins[0].x);
  }
  state.counters["ticks_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kTicks, benchmark::Counter::kIsRate);
  state.counters["ns_per_tick"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kTicks,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameTickBallCrossingTheDeck);

// One timer period with Space held at the heaviest moment: eight ticks, which
// must fit in the 1 ms period with room to spare.
void BM_FastForwardPeriodBallAmongMovingPins(benchmark::State& state) {
  SetUpBallAmongThePins();
  game.keyDown[kKeySpace] = 1;
  const HotState hot = Save();
  long ticks = 0;
  for (auto _ : state) {
    Restore(hot);
    ticks += RunTimerPeriod();
    benchmark::DoNotOptimize(game.pins[0].x);
  }
  state.counters["ticks_per_period"] =
      benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
  state.counters["time_per_period"] = benchmark::Counter(
      static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FastForwardPeriodBallAmongMovingPins);

void BM_GameTickMenu(benchmark::State& state) {
  ResetToFreshGame(1);
  game.screenMode = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    GameTick();
    benchmark::DoNotOptimize(game.cursorSpin);
  }
  state.counters["ticks_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameTickMenu)->Arg(TitleMenu)->Arg(BallSelect);

}  // namespace

BENCHMARK_MAIN();
