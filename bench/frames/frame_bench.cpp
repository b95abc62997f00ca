// Frames per second at 1024x768 through OSMesa, for each screen and view the
// player sees, with the literal immediate-mode drawing and with the compiled
// models and batched oil map, side by side in one run. Run from the build
// folder (it needs data/):
//
//   ./quorvex_frame_bench [--benchmark_filter=oil] [--benchmark_min_time=2]
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "bench/frames/bench_views.h"
#include "game/assets/model.h"
#include "game/menus/ball_select.h"
#include "game/render/frame.h"
#include "game/render/oil_map.h"
#include "game/shell/state/game_state.h"
#include "tools/capture/headless_game.h"

namespace {

constexpr BenchView kViews[] = {
    {"title", TitleMenu, 3, 0, 0},
    {"ball-select", BallSelect, 3, 0, 0},
    {"game-detail0", InGame, 0, 0, 0},
    {"game-detail1", InGame, 1, 0, 0},
    {"game-detail2", InGame, 2, 0, 0},
    {"game-detail3", InGame, 3, 0, 0},
    {"pin-deck-Q", InGame, 3, 1, 0},
    {"low-oil-O", InGame, 3, 0, 1},
    {"overhead-oil-P", InGame, 3, 0, 2},
    // Where the overhead view's time goes: the same view over a dry lane, and
    // with a cell changing shade every frame as under a rolling ball (the
    // batched map is rebuilt each frame).
    {"overhead-dry-P", InGame, 3, 0, 2, BenchOil::Dry},
    {"overhead-rolling-P", InGame, 3, 0, 2, BenchOil::ChangingEveryFrame},
};

void DrawView(benchmark::State& state, const BenchView& view, bool fast) {
  SetBenchView(view);
  SetModelDrawPath(fast ? ModelDrawPath::Compiled : ModelDrawPath::Literal);
  SetOilMapPath(fast ? OilMapPath::Batched : OilMapPath::Literal);
  DrawFrame();  // builds what the fast path keeps, outside the timing
  glFinish();
  const int rollingCell = kLaneOilCells / 2;
  for (auto _ : state) {
    if (view.oil == BenchOil::ChangingEveryFrame)
      game.laneOil[rollingCell] = game.laneOil[rollingCell] > 0.5f ? 0.05f : 0.95f;
    DrawFrame();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
}

// The yardstick: a frame that only clears what every frame clears. A view's
// rate over this one's says how heavy the view is apart from the machine.
void ClearOnly(benchmark::State& state) {
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string error;
  HeadlessGameOptions options;  // 1024x768, seed 1
  std::unique_ptr<HeadlessGl> gl = StartHeadlessGame(options, &error);
  if (!gl) {
    std::fprintf(stderr, "quorvex_frame_bench: %s\n", error.c_str());
    return 1;
  }
  PrepareBenchStates();
  benchmark::RegisterBenchmark("empty-frame", ClearOnly)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  for (const BenchView& view : kViews) {
    for (bool fast : {false, true}) {
      const std::string name = std::string(view.name) + (fast ? "/compiled" : "/literal");
      benchmark::RegisterBenchmark(name.c_str(), [&view, fast](benchmark::State& state) {
        DrawView(state, view, fast);
      })->Unit(benchmark::kMillisecond)->UseRealTime();
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
