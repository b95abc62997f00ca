// A high-score save on a slow disk holds up the main loop, never the tick: the
// real 1 ms timer keeps ticking while the loop's writer is blocked. A save
// made by the tick, or made while holding the game's mutex, would stop the
// tick count for the whole time the writer sleeps.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "game/menus/high_scores.h"
#include "game/shell/program_entry.h"
#include "game/shell/sim_timer.h"
#include "game/shell/state/game_state.h"
#include "game/shell/window_events.h"
#include "platform/tick_timer.h"
#include "platform/virtual_keys.h"
#include "tests/support/fresh_game.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kSaveTime = std::chrono::milliseconds(200);
// Far below the ~200 ticks the save's time holds, far above the none that a
// blocked tick would run.
constexpr int kTicksAtLeast = 100;

std::atomic<int> ticks{0};
void CountedTick() {
  SimTimerTick();
  ticks.fetch_add(1, std::memory_order_relaxed);
}

// What the slow writer saw; touched on the main thread only.
struct SaveSeen {
  int count = 0;
  int ticksWhileBlocked = 0;
  std::thread::id thread;
  HighScoreFileBytes bytes{};
};
SaveSeen seen;
Clock::time_point giveUpAt;
bool enterSent = false;

// Blocks for kSaveTime, as an fsync on a slow disk would.
void SlowWriter(const HighScoreFileBytes& bytes) {
  const int before = ticks.load();
  const Clock::time_point until = Clock::now() + kSaveTime;
  while (Clock::now() < until) std::this_thread::sleep_until(until);
  seen.ticksWhileBlocked = ticks.load() - before;
  seen.thread = std::this_thread::get_id();
  seen.bytes = bytes;
  ++seen.count;
}

// The player presses Enter once to end the entry; then nothing is waiting.
bool PollEnterOnce(WindowEvent* event) {
  if (enterSent) return false;
  enterSent = true;
  event->type = WindowEventType::KeyDown;
  event->key = static_cast<uint8_t>(kKeyEnter);
  return true;
}
void Dispatch(const WindowEvent& event) { HandleWindowEvent(event); }
int Draw() { return 1; }
// The run ends once the save is done, or after a long wait for one.
void Swap() {
  if (seen.count > 0 || Clock::now() > giveUpAt) game.quitRequested = 1;
}

TEST(SlowHighScoreSave, DelaysNoTick) {
  seen = SaveSeen{};
  enterSent = false;
  ResetToFreshGame();
  for (int row = 0; row < 10; ++row) game.highScores[row] = static_cast<int16_t>(200 - 20 * row);
  game.screenMode = HighScores;
  game.frameTotals[9] = 150;
  InsertHighScore();
  ASSERT_EQ(game.entryRow, 3);

  MainLoopHooks hooks;
  hooks.pollEvent = PollEnterOnce;
  hooks.dispatchEvent = Dispatch;
  hooks.drawFrame = Draw;
  hooks.swapBuffers = Swap;
  hooks.writeHighScores = SlowWriter;
  giveUpAt = Clock::now() + std::chrono::seconds(20);
  ASSERT_TRUE(StartTickTimer(CountedTick));
  RunMainLoop(hooks);
  StopTickTimer();

  ASSERT_EQ(seen.count, 1) << "the ended entry was never saved";
  EXPECT_EQ(seen.thread, std::this_thread::get_id()) << "saved off the main thread";
  EXPECT_GE(seen.ticksWhileBlocked, kTicksAtLeast) << "the tick waited on the save";
  EXPECT_EQ(seen.bytes[15], 150);
  EXPECT_EQ(seen.bytes[16], 0);
  EXPECT_EQ(std::string(seen.bytes.begin() + 17, seen.bytes.begin() + 20), "   ");
}

}  // namespace
