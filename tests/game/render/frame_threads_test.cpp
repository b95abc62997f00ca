// Frames drawn while the tick runs on its own thread, as in the game: the
// frame must read the state only through its locked copy. Meaningful under
// ThreadSanitizer; elsewhere it checks that nothing breaks.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "game/menus/ball_select.h"
#include "game/render/frame.h"
#include "game/menus/game_tick.h"
#include "tests/support/render_support.h"

namespace {

TEST(FrameThreads, FramesDrawFromTheirCopyWhileTheTickRuns) {
  ResetDrawingState();
  FillCatalogueWithEmptyModels();
  HeadlessGl gl(64, 64);
  SetBaselineGlState(64, 64);
  {
    std::lock_guard<std::mutex> lock(gameMutex);
    StartNewGame();
    game.screenMode = InGame;
    game.scoreSheetSlide = 0;
  }
  std::atomic<bool> stop{false};
  std::thread timer([&] {
    while (!stop) {
      std::lock_guard<std::mutex> lock(gameMutex);
      GameTick();
    }
  });
  for (int frame = 0; frame < 60; ++frame) {
    {
      // The event pump's writes, as the window delivers keys.
      std::lock_guard<std::mutex> lock(gameMutex);
      game.keyDown[frame % 3 == 0 ? 80 : 81] = frame % 2;
    }
    EXPECT_EQ(DrawFrame(), 1);
  }
  stop = true;
  timer.join();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
