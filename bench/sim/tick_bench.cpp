// GameTick in its heaviest phase (the ball among the pins with all ten pins
// knocked, lying and moving, so every pin-pair test runs) and in a menu tick;
// the same heavy tick run as the timer runs it, through RunProgramTick, with
// the game being recorded and without.
#include <benchmark/benchmark.h>

#include "game/shell/state/game_state.h"
#include "game/menus/fast_forward.h"
#include "game/menus/game_tick.h"
#include "game/replay/check_value.h"
#include "game/replay/game_recorder.h"
#include "game/replay/program_tick.h"
#include "platform/virtual_keys.h"
#include "tests/support/fresh_game.h"

namespace {

// The ball rolling through the deck, every pin knocked and flying apart.
void StageBallAmongThePins();
void SetUpBallAmongThePins() {
  ResetToFreshGame(1);
  StageBallAmongThePins();
}

void StageBallAmongThePins() {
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
// "GO" through the program's tick, so the recorder starts on this game, then
// the heavy moment. The check value is worked out before, as at start-up.
void StartRecordedGameAmongThePins() {
  ResetToFreshGame(1);
  ResetProgramTick();
  SimulationCheckValue();
  game.screenMode = BallSelect;
  game.ballMenuChoice = 1;
  game.keyDown[kKeyEnter] = 1;
  RunProgramTick();
  game.keyDown[kKeyEnter] = 0;
  StageBallAmongThePins();
}

// The heavy tick as the timer runs it, recording: the input the same every
// tick (no key, no mouse), one run growing longer.
void BM_ProgramTickRecording(benchmark::State& state) {
  StartRecordedGameAmongThePins();
  const HotState hot = Save();
  for (auto _ : state) {
    Restore(hot);
    RunProgramTick();
    benchmark::DoNotOptimize(game.pins[0].x);
  }
  ResetProgramTick();
}
BENCHMARK(BM_ProgramTickRecording);

// Recording at its dearest: the mouse moves on every tick, so every tick
// starts a run of its own (an hour of that would be 170 MB; no player's
// hand does it).
void BM_ProgramTickRecordingNewRunEachTick(benchmark::State& state) {
  StartRecordedGameAmongThePins();
  const HotState hot = Save();
  int32_t motion = 0;
  for (auto _ : state) {
    Restore(hot);
    game.pendingMouseX = (motion ^= 1);
    RunProgramTick();
    benchmark::DoNotOptimize(game.pins[0].x);
  }
  ResetProgramTick();
}
BENCHMARK(BM_ProgramTickRecordingNewRunEachTick)->Iterations(200000);

// The recording's own share of a tick, without the tick: the input compared
// with the last tick's and the run lengthened, then the tick's outcome looked at.
void BM_RecordingAloneOneTick(benchmark::State& state) {
  StartRecordedGameAmongThePins();
  for (auto _ : state) {
    const TickBefore before = NoteTickBefore();
    RecordTickInput();
    RecordTickOutcome(before);
    benchmark::DoNotOptimize(game.keyDown[0]);
  }
  ResetProgramTick();
}
BENCHMARK(BM_RecordingAloneOneTick);

// The same game and moment through the program's tick with the recording
// stopped: what the recording costs is the difference.
void BM_ProgramTickNotRecording(benchmark::State& state) {
  StartRecordedGameAmongThePins();
  ResetProgramTick();
  const HotState hot = Save();
  for (auto _ : state) {
    Restore(hot);
    RunProgramTick();
    benchmark::DoNotOptimize(game.pins[0].x);
  }
}
BENCHMARK(BM_ProgramTickNotRecording);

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
