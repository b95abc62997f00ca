// The input log: one run per stretch of unchanged input, walked back tick by
// tick from any tick.
#include <gtest/gtest.h>

#include <vector>

#include "game/replay/input_log.h"
#include "game/shell/state/game_state.h"

namespace {

TEST(InputLog, AHeldKeyIsOneRunAndEveryChangeStartsAnother) {
  GameState state;
  InputLog log;
  // Per tick: what the pump left. Nothing, Right held, Right and a click,
  // Right alone again, a key at 2 (still just "down"), the mouse moved.
  struct Step {
    int ticks;
    void (*set)(GameState&);
  };
  const Step steps[] = {
      {100, [](GameState&) {}},
      {700, [](GameState& s) { s.keyDown[39] = 1; }},
      {1, [](GameState& s) { s.leftButtonClicked = 1; }},
      {50, [](GameState& s) { s.leftButtonClicked = 0; }},
      {50, [](GameState& s) { s.keyDown[39] = 2; }},
      {3, [](GameState& s) { s.pendingMouseX = -4; s.lastKeyCode = 39; }},
  };
  for (const Step& step : steps) {
    step.set(state);
    for (int i = 0; i < step.ticks; ++i) log.Append(state);
  }
  ASSERT_EQ(log.runs().size(), 5u);
  EXPECT_EQ(log.ticks(), 904u);
  EXPECT_EQ(log.runs()[0].ticks, 100u);
  EXPECT_EQ(log.runs()[1].ticks, 700u);
  EXPECT_EQ(log.runs()[2].input.clicks, kLeftClick);
  EXPECT_EQ(log.runs()[3].ticks, 100u) << "a key at 2 is as down as at 1";
  EXPECT_TRUE(log.runs()[3].input.KeyDown(39));
  EXPECT_EQ(log.runs()[4].input.mouseX, -4);
  EXPECT_EQ(log.runs()[4].input.lastKeyCode, 39);

  // Written back, the input reads as the pump left it.
  GameState back;
  WriteTickInput(log.runs()[4].input, back);
  EXPECT_EQ(back.keyDown[39], 1);
  EXPECT_EQ(back.keyDown[38], 0);
  EXPECT_EQ(back.pendingMouseX, -4);
  EXPECT_EQ(back.lastKeyCode, 39);
  EXPECT_EQ(back.leftButtonClicked, 0);

  // The first 150 ticks, cut inside the second run.
  const std::vector<InputRun> first = log.FirstTicks(150);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].ticks, 50u);
}

TEST(InputLog, ACursorWalksTheTicksFromAnyTick) {
  const std::vector<InputRun> runs = {{TickInput{}, 3}, {TickInput{{1}}, 2}, {TickInput{{2}}, 1}};
  const struct {
    uint64_t from;
    std::vector<int> keys;  // the first key byte of each tick given out
  } cases[] = {{0, {0, 0, 0, 1, 1, 2}}, {2, {0, 1, 1, 2}}, {3, {1, 1, 2}}, {5, {2}}, {6, {}}, {99, {}}};
  for (const auto& c : cases) {
    InputCursor cursor(&runs, c.from);
    std::vector<int> keys;
    TickInput input;
    while (cursor.Next(&input)) keys.push_back(input.keys[0]);
    EXPECT_EQ(keys, c.keys) << "from " << c.from;
  }
}

}  // namespace
