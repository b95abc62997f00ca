/*
 * Copies the whole shared game into frameView while holding gameMutex.
 */
#include "game/render/render_state.h"

GameState frameView;
RenderCopies copies;

void TakeFrameView() {
  std::lock_guard<std::mutex> lock(gameMutex);
  frameView = game;
}
