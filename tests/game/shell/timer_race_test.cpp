// The real 1 ms timer ticking the game while the main thread copies frames and
// records input, as in a running game. Under ThreadSanitizer any unguarded
// access to the shared state between the two threads fails this test.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "game/shell/state/frame_view.h"
#include "game/shell/state/game_state.h"
#include "game/shell/sim_timer.h"
#include "game/shell/window_events.h"
#include "platform/tick_timer.h"

namespace {

std::atomic<int> ticks{0};
void CountedTick() {
  SimTimerTick();
  ticks.fetch_add(1, std::memory_order_relaxed);
}

TEST(TimerBesideFrames, SharesTheGameStateWithoutARace) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  ASSERT_TRUE(StartTickTimer(CountedTick));

  int frames = 0;
  FrameView view;
  WindowEvent key;
  key.type = WindowEventType::KeyDown;
  WindowEvent motion;
  motion.type = WindowEventType::MouseMotion;
  motion.dx = 1;
  while (Clock::now() - start < std::chrono::seconds(1)) {
    TakeFrameView(view);
    key.type = frames % 2 ? WindowEventType::KeyUp : WindowEventType::KeyDown;
    key.key = static_cast<uint8_t>('0' + frames % 10);
    HandleWindowEvent(key);
    HandleWindowEvent(motion);
    WindowEvent click;
    click.type = WindowEventType::LeftButtonDown;
    HandleWindowEvent(click);
    (void)view.drawnCameraY;
    ++frames;
  }
  const int quitSeen = game.quitRequested;  // read without the lock, as the loop does
  StopTickTimer();
  const auto elapsedMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();

  (void)quitSeen;
  EXPECT_GT(ticks.load(), 0);
  EXPECT_GT(frames, 0);
  // Deadlines are absolute: never more ticks than milliseconds went by.
  EXPECT_LE(ticks.load(), elapsedMs + 1);
}

}  // namespace
