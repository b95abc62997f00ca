// The compiled drawing (display lists, meshes outside the view not sent, the
// lane scene kept out of the rows the score panel covers) draws the picture of
// the literal immediate-mode drawing, pixel for pixel, in every screen, view
// (the replay's camera beside the deck too) and lane detail, at moments of a scripted game where the arm, the aiming
// aids, the rolling ball, falling pins, the pinsetter and the sliding score
// panel are on screen. The oil map is drawn batched on both sides: its own
// test compares that with the literal map.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "game/assets/model.h"
#include "game/render/frame.h"
#include "game/render/oil_map.h"
#include "game/shell/state/game_state.h"
#include "tools/capture/capture_script.h"
#include "tests/support/headless_game_environment.h"
#include "tools/capture/headless_game.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
const char* const kCaptureDir = "captures/draw-paths";

const HeadlessGameEnvironment* const pictures = AddHeadlessGameEnvironment(kCaptureDir);

std::vector<uint8_t> Draw(ModelDrawPath path) {
  SetModelDrawPath(path);
  DrawFrame();
  return pictures->gl->Pixels();
}

// Pixels that differ, and the first of them.
struct Difference {
  long count = 0;
  int x = -1, y = -1;
};

Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  Difference d;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
    if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2]) continue;
    if (d.count++ == 0) {
      d.x = static_cast<int>((i / 4) % kWidth);
      d.y = static_cast<int>((i / 4) / kWidth);
    }
  }
  return d;
}

class DrawPathsPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pictures->gl) GTEST_SKIP() << pictures->startError;
    game = pictures->startState;
    SetOilMapPath(OilMapPath::Batched);
  }
  void TearDown() override { SetModelDrawPath(ModelDrawPath::Compiled); }

  void Play(const std::string& script) { PlayCaptureScript(*pictures, script); }

  // The game state as it is now, drawn both ways in every camera and lane
  // detail; `slides` also draws the score panel part way up and half off.
  void ExpectSameInEveryView(const std::string& moment, bool slides = false) {
    const GameState saved = game;
    struct Camera {
      const char* name;
      int16_t pinViewHeld, cameraView, replayDeckCamera;
    };
    const Camera cameras[] = {{"follow", 0, 0, 0}, {"Q", 1, 0, 0}, {"O", 0, 1, 0},
                              {"P", 0, 2, 0},      {"replay-deck", 0, 0, 1}};
    for (const Camera& camera : cameras) {
      for (int16_t detail = 0; detail <= 3; ++detail) {
        for (float slide : slides ? std::vector<float>{0, 37.5f, 150} : std::vector<float>{-1}) {
          game = saved;
          game.pinViewHeld = camera.pinViewHeld;
          game.cameraView = camera.cameraView;
          game.replayShow.deckCamera = camera.replayDeckCamera;
          game.laneDetail = detail;
          if (slide >= 0) game.scoreSheetSlide = slide;
          ExpectSame(moment + "-" + camera.name + "-detail" + std::to_string(detail) +
                     (slide >= 0 ? "-slide" + std::to_string(static_cast<int>(slide)) : ""));
        }
      }
    }
    game = saved;
  }

  void ExpectSame(const std::string& name) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> literal = Draw(ModelDrawPath::Literal);
    const std::vector<uint8_t> compiled = Draw(ModelDrawPath::Compiled);
    const Difference d = Compare(literal, compiled);
    if (d.count != 0) {
      std::string path = kCaptureDir;  // appended, not added: GCC 12 misreads a literal's + as overrunning
      path.append("/").append(name).append("-compiled.png");
      pictures->gl->WritePng(path);
    }
    EXPECT_EQ(d.count, 0) << "pixels differ, the first at (" << d.x << ", " << d.y << ")";
  }
};

TEST_F(DrawPathsPictures, MenuScreens) {
  struct Screen {
    const char* name;
    int16_t mode;
  };
  for (const Screen& s : {Screen{"title", TitleMenu}, Screen{"ball-select", BallSelect},
                          Screen{"options", Options}, Screen{"high-scores", HighScores}}) {
    for (int16_t detail = 0; detail <= 3; ++detail) {
      game = pictures->startState;
      game.screenMode = s.mode;
      game.laneDetail = detail;
      // A few ticks in, so the carousel and the title's balls have turned.
      for (int tick = 0; tick < 700; ++tick) RunGameTick();
      ExpectSame(std::string(s.name) + "-detail" + std::to_string(detail));
    }
  }
}

TEST_F(DrawPathsPictures, AGameFromTheRackToTheNextBall) {
  Play("0 press Enter\n+600 press Enter\n+600 wait-until screenMode == 0 max 1000\n+2500 tick\n");
  ExpectSameInEveryView("rack", true);
  Play("0 down Right\n+0 wait-until ballHoldState == 1 max 5000\n+0 up Right\n"
       "+0 down Left\n+840 up Left\n+300 tick\n+0 press Enter\n+504 tick\n");
  ExpectSameInEveryView("aiming");
  Play("0 press Enter\n+500 press Enter\n+450 press Enter\n+0 wait-until ballY < 400 max 20000\n");
  ExpectSameInEveryView("rolling");
  Play("0 wait-until pinsKnocked > 0 max 20000\n+150 tick\n");
  ExpectSameInEveryView("pins-falling");
  Play("0 wait-until deckTimer > 400 max 30000\n");
  ExpectSameInEveryView("pinsetter", true);
  Play("0 wait-until scoreSheetSlide == 0 max 40000\n");
  ExpectSameInEveryView("score-shown");
}

}  // namespace
