// The company's strip under the score monitor, in whole in-game pictures from
// the real data at several screen shapes: drawn only with several bowlers,
// inside the screen, and clear of the pins in the normal view. Found by
// drawing the same frame with one bowler and without the pins (no golden
// images).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/ball_select.h"
#include "game/render/frame.h"
#include "game/shell/state/game_state.h"
#include "tools/capture/headless_game.h"

namespace {

struct Shape {
  int width, height;
};

// Where two pictures differ: the rows (from the top) and columns.
struct Box {
  int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
  bool empty() const { return bottom < 0; }
};

class BowlerStrip : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("data")) GTEST_SKIP() << "no data/ in the working folder";
    HeadlessGameOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    std::string error;
    gl_ = StartHeadlessGame(options, &error);
    ASSERT_TRUE(gl_) << error;
    // Six bowlers, the fourth up, every total three digits wide: the widest
    // strip there is, the monitor in and the bowler free.
    game.bowlerCount = 6;
    StartNewGame();
    for (int b = 0; b < 6; ++b) game.bowlerTotals[b][8] = static_cast<int16_t>(270 - b);
    game.frameTotals[8] = 299;
    game.frameIndex = 9;
    game.currentBowler = 3;
    game.scoreSheetSlide = 0;
  }

  std::vector<uint8_t> Draw() {
    DrawFrame();
    return gl_->Pixels();
  }

  Box Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) const {
    const int w = GetParam().width, h = GetParam().height;
    Box box;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        const int d = std::max({std::abs(a[i] - b[i]), std::abs(a[i + 1] - b[i + 1]), std::abs(a[i + 2] - b[i + 2])});
        if (d <= 8) continue;
        const int fromTop = h - 1 - y;
        box.top = std::min(box.top, fromTop);
        box.bottom = std::max(box.bottom, fromTop);
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
      }
    return box;
  }

  std::unique_ptr<HeadlessGl> gl_;
};

TEST_P(BowlerStrip, StaysInsideTheScreenAndAboveThePins) {
  const int w = GetParam().width, h = GetParam().height;
  const std::vector<uint8_t> company = Draw();
  game.bowlerCount = 1;
  const std::vector<uint8_t> alone = Draw();
  for (Pin& pin : game.pins) pin.inPlay = 0;
  const std::vector<uint8_t> noPins = Draw();

  const Box strip = Differing(company, alone);
  const Box pins = Differing(alone, noPins);
  ASSERT_FALSE(strip.empty()) << "the strip is drawn with several bowlers";
  ASSERT_FALSE(pins.empty()) << "the rack is in view";
  EXPECT_GT(strip.left, 0) << "cut at the left edge";
  EXPECT_LT(strip.right, w - 1) << "cut at the right edge";
  EXPECT_GT(strip.top, 0);
  EXPECT_LT(strip.bottom, pins.top) << "the strip reaches down to the pins";
  EXPECT_LT(strip.bottom, h / 3) << "the strip stays near the monitor";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BowlerStrip,
                         ::testing::Values(Shape{640, 480}, Shape{1024, 768}, Shape{1280, 1024},
                                           Shape{1920, 1080}, Shape{600, 800},
                                           Shape{400, 800}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
