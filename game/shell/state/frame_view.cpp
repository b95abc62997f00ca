#include "game/shell/state/frame_view.h"

GameState frameView;
RenderCopies copies;

void TakeFrameView() {
  std::lock_guard<std::mutex> lock(gameMutex);
  frameView = game;
}
