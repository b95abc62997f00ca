/*
 * Keeps two copies of the global game, taken once by PrepareBenchStates, and starts each view from
 * the one that fits its screen, so no view inherits what an earlier one changed.
 */
#include "bench/frames/bench_views.h"

#include <mutex>

#include "game/shell/state/game_state.h"
#include "game/menus/ball_select.h"
#include "tools/capture/headless_game.h"

namespace {

GameState inGameStart;
GameState menuStart;

}  // namespace

void PrepareBenchStates() {
  // Copied first, because starting a game overwrites the menu state.
  menuStart = game;
  {
    std::lock_guard<std::mutex> lock(gameMutex);
    StartNewGame();
    game.screenMode = InGame;
  }
  for (int tick = 0; tick < 3000; ++tick) RunGameTick();
  inGameStart = game;
}

void SetBenchView(const BenchView& view) {
  game = view.screenMode == InGame ? inGameStart : menuStart;
  game.screenMode = view.screenMode;
  game.laneDetail = view.laneDetail;
  game.pinViewHeld = view.pinViewHeld;
  game.cameraView = view.cameraView;
  if (view.oil == BenchOil::Dry)
    for (float& v : game.laneOil) v = 0;
}
