// Whole in-game pictures at 1024x768, from the real data through the capture
// runner: a scripted game is stopped at chosen moments and each picture is
// checked for what must be there, by comparing it with the same frame drawn
// without the object in question (no golden images). The pictures are kept
// under captures/render/ in the build folder for a look.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "game/assets/model.h"
#include "game/assets/outline_text.h"
#include "game/menus/hints.h"
#include "game/render/frame.h"
#include "game/render/oil_map.h"
#include "game/shell/state/game_state.h"
#include "tools/capture/capture_script.h"
#include "tests/support/headless_game_environment.h"
#include "tools/capture/headless_game.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
const char* const kCaptureDir = "captures/render";

const HeadlessGameEnvironment* const pictures = AddHeadlessGameEnvironment(kCaptureDir);

struct Picture {
  std::vector<uint8_t> rgba;
  double modelview[16], projection[16];
  int viewport[4];

  // Window position of a simulation point (x across, y along, h height).
  bool Project(double x, double h, double y, double& wx, double& wy) const {
    double wz = 0;
    return gluProject(x, h, y, modelview, projection, viewport, &wx, &wy, &wz) == GL_TRUE &&
           wx >= 0 && wx < kWidth && wy >= 0 && wy < kHeight;
  }

  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * kWidth + x) * 4]; }
  bool Black(int x, int y) const { return At(x, y)[0] + At(x, y)[1] + At(x, y)[2] < 24; }
};

Picture Render(const std::string& name) {
  DrawFrame();
  Picture p;
  p.rgba = pictures->gl->Pixels();
  glGetDoublev(GL_MODELVIEW_MATRIX, p.modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, p.projection);
  glGetIntegerv(GL_VIEWPORT, p.viewport);
  if (!name.empty()) pictures->gl->WritePng(std::string(kCaptureDir) + "/" + name + ".png");
  return p;
}

// The largest channel difference in a (2r+1)-square around (x, y).
int DifferenceAround(const Picture& a, const Picture& b, int x, int y, int r) {
  int most = 0;
  for (int j = std::max(0, y - r); j <= std::min(kHeight - 1, y + r); ++j)
    for (int i = std::max(0, x - r); i <= std::min(kWidth - 1, x + r); ++i)
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a.At(i, j)[c] - b.At(i, j)[c]));
  return most;
}

// The same frame drawn with `change` applied to the state, then undone.
Picture RenderWith(const std::function<void()>& change, const std::string& name = "") {
  const GameState saved = game;
  change();
  Picture p = Render(name);
  game = saved;
  return p;
}

// Fraction of pixels in rows [y0, y1) that differ between the pictures.
double ChangedFraction(const Picture& a, const Picture& b, int y0, int y1) {
  long changed = 0;
  const size_t begin = static_cast<size_t>(y0) * kWidth * 4, end = static_cast<size_t>(y1) * kWidth * 4;
  for (size_t i = begin; i < end; i += 4) {
    const int d = std::max({std::abs(a.rgba[i] - b.rgba[i]), std::abs(a.rgba[i + 1] - b.rgba[i + 1]),
                            std::abs(a.rgba[i + 2] - b.rgba[i + 2])});
    changed += d > 8;
  }
  return static_cast<double>(changed) / (static_cast<double>(y1 - y0) * kWidth);
}

class ScenePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pictures->gl) GTEST_SKIP() << pictures->startError;
    game = pictures->startState;
    SetModelDrawPath(ModelDrawPath::Compiled);
    SetOilMapPath(OilMapPath::Batched);
  }

  void Play(const std::string& script) { PlayCaptureScript(*pictures, script); }

  // Title, "Start Bowling", "GO", then the bowler walks right to the rack
  // and picks up the ball.
  void StartGameAndPickUpBall() {
    Play("0 press Enter\n"
         "+600 press Enter\n"
         "+600 wait-until screenMode == 0 max 1000\n"
         "+0 wait-until ballHoldState == 0 max 1000\n"
         "+2500 tick\n"
         "+0 down Right\n"
         "+0 wait-until ballHoldState == 1 max 5000\n"
         "+0 up Right\n"
         "+0 down Left\n"
         "+840 up Left\n"
         "+300 tick\n");
  }

  void ExpectVisible(const Picture& with, const Picture& without, double x, double h, double y,
                     int radius, const char* what) {
    double wx = 0, wy = 0;
    ASSERT_TRUE(with.Project(x, h, y, wx, wy)) << what << " is off screen";
    EXPECT_GT(DifferenceAround(with, without, static_cast<int>(wx), static_cast<int>(wy), radius),
              24)
        << what << " at (" << wx << ", " << wy << ")";
  }
};

TEST_F(ScenePictures, RackBallAndTheLaneInTheLowerScreen) {
  Play("0 press Enter\n+600 press Enter\n+600 wait-until screenMode == 0 max 1000\n+2500 tick\n");
  ASSERT_EQ(game.ballHoldState, 0);
  const Picture rack = Render("rack");
  long lit = 0;
  for (int y = 0; y < kHeight / 3; ++y)
    for (int x = kWidth / 4; x < 3 * kWidth / 4; ++x) lit += !rack.Black(x, y);
  EXPECT_GT(lit, kWidth / 2 * kHeight / 3 * 9 / 10) << "the lane should fill the lower screen";
  const Picture noBall = RenderWith([] { game.ballHoldState = 3; });
  ExpectVisible(rack, noBall, game.returnBallX, game.returnBallHeight, game.returnBallY, 3,
                "the ball on the rack");
}

TEST_F(ScenePictures, PinsStandWhereTheSpotsProject) {
  StartGameAndPickUpBall();
  const Picture normal = Render("stance");
  const Picture noPins = RenderWith([] { for (Pin& p : game.pins) p.inPlay = 0; });
  ExpectVisible(normal, noPins, 0, 7.5, 0, 2, "the head pin");
  // The score panel would cover the back row in this view.
  game.pinViewHeld = 1;
  game.scoreSheetSlide = 200;
  const Picture deck = Render("pin-deck-Q");
  const Picture deckNoPins = RenderWith([] { for (Pin& p : game.pins) p.inPlay = 0; });
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ExpectVisible(deck, deckNoPins, kPinSpots[i][0], 15, kPinSpots[i][1], 2, "a pin");
  }
}

TEST_F(ScenePictures, AimArrowThenPowerMeterOnTheLane) {
  StartGameAndPickUpBall();
  Play("0 press Enter\n+500 tick\n");
  ASSERT_EQ(game.throwStage, 1);
  const Picture aiming = Render("aiming");
  const Picture noAids = RenderWith([] { game.throwStage = 4; });
  const double midX = (game.ballX + game.aimX) / 2, midY = (game.ballY + game.aimY) / 2;
  ExpectVisible(aiming, noAids, midX, 0, midY, 2, "the aim arrow");
  Play("0 press Enter\n+600 tick\n");
  ASSERT_EQ(game.throwStage, 2);
  const Picture power = Render("power");
  const Picture noMeter = RenderWith([] { game.throwStage = 4; });
  // The meter runs 168 units from the ball toward the marker.
  const double dx = game.aimX - game.ballX, dy = game.aimY - game.ballY;
  const double d = std::sqrt(dx * dx + dy * dy);
  ExpectVisible(power, noMeter, game.ballX + dx / d * 84, 0, game.ballY + dy / d * 84, 3,
                "the power meter");
}

TEST_F(ScenePictures, RollStrikeDeckAndScoreMonitor) {
  StartGameAndPickUpBall();
  // Aim near the middle, half power, wrist near 0: a straight ball at the pins.
  Play("0 press Enter\n+504 press Enter\n+500 press Enter\n+450 press Enter\n"
       "+0 wait-until ballY < 400 max 20000\n");
  const Picture roll = Render("roll");
  const Picture noBall = RenderWith([] { game.ballHoldState = 3; });
  ExpectVisible(roll, noBall, game.ballX, game.ballHeight, game.ballY, 2, "the rolling ball");

  Play("0 wait-until pinsKnocked > 0 max 20000\n+150 tick\n");
  const Picture falling = Render("pins-falling");
  const Picture noPins = RenderWith([] { for (Pin& p : game.pins) p.inPlay = 0; });
  int shown = 0;
  for (const Pin& pin : game.pins) {
    double wx, wy;
    if (pin.inPlay && pin.pitDepth == 0 && falling.Project(pin.x, pin.z, pin.y, wx, wy))
      shown += DifferenceAround(falling, noPins, int(wx), int(wy), 2) > 24;
  }
  EXPECT_GT(shown, 0) << "pins on the deck should show while they fall";

  Play("0 wait-until deckTimer > 400 max 30000\n");
  ASSERT_GT(game.ballReturnStage, 0);
  const Picture deck = Render("pinsetter");
  const Picture noDeck = RenderWith([] { game.ballReturnStage = 0; });
  ExpectVisible(deck, noDeck, game.deckSpots[0][0], game.deckSpots[0][2] + 5, game.deckSpots[0][1],
                4, "the pinsetter deck");

  Play("0 wait-until scoreSheetSlide == 0 max 40000\n");
  const Picture score = Render("score-monitor");
  const Picture hidden = RenderWith([] { game.scoreSheetSlide = 200; });
  EXPECT_GT(ChangedFraction(score, hidden, kHeight - 60, kHeight), 0.3)
      << "the panel should cover the top of the screen";
  EXPECT_EQ(ChangedFraction(score, hidden, 0, kHeight / 2), 0) << "and nothing below";
}

TEST_F(ScenePictures, GutterBallRunsInTheGutter) {
  StartGameAndPickUpBall();
  // The marker starts at the left edge: fix it there at once, full power,
  // wrist near 0 for a straight ball along the aim line into the gutter.
  Play("0 press Enter 1\n+2 press Enter 1\n+1000 press Enter\n+450 press Enter\n"
       "+0 wait-until ballInGutter == 1 max 20000\n+300 tick\n");
  ASSERT_GT(std::fabs(game.ballX), 21);
  const Picture gutter = Render("gutter");
  const Picture noBall = RenderWith([] { game.ballHoldState = 3; });
  ExpectVisible(gutter, noBall, game.ballX, game.ballHeight, game.ballY, 2, "the gutter ball");
}

TEST_F(ScenePictures, GameCompleteHangsAboveTheLaneAtTheBall) {
  StartGameAndPickUpBall();
  game.gameOver = 1;
  const Picture over = Render("game-complete");
  const Picture playing = RenderWith([] { game.gameOver = 0; });
  // The banner is centred on the lane 65 units up at the ball's distance.
  ExpectVisible(over, playing, 0, 66, game.ballY, 4, "\"Game Complete\"");
  double wx = 0, wy = 0;
  ASSERT_TRUE(over.Project(0, 65, game.ballY, wx, wy));
  EXPECT_GT(ChangedFraction(over, playing, int(wy), std::min(kHeight, int(wy) + 60)), 0.2);
}

// A frame looks the same whatever the frame before it drew: "Game Complete"
// after a frame that ended on the arm's black shadow, the title after a game
// frame, each against the same frame drawn after itself.
TEST_F(ScenePictures, AFrameDrawsTheSameWhateverCameBefore) {
  StartGameAndPickUpBall();
  const GameState stance = game;
  struct Case {
    const char* name;
    std::function<void()> predecessor;
    std::function<void()> frame;
  };
  const Case cases[] = {
      {"game-complete after the arm's shadow",
       [] { game.scoreSheetSlide = 200; },
       [] { game.gameOver = 1; game.scoreSheetSlide = 200; }},
      {"title after a game frame", [] { game.scoreSheetSlide = 200; },
       [] { game.screenMode = TitleMenu; }},
      {"game after the title", [] { game.screenMode = TitleMenu; }, [] { game.gameOver = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game = stance;
    RenderWith(c.predecessor);
    const Picture afterOther = RenderWith(c.frame);
    RenderWith(c.frame);
    const Picture afterItself = RenderWith(c.frame);
    EXPECT_TRUE(afterOther.rgba == afterItself.rgba)
        << ChangedFraction(afterOther, afterItself, 0, kHeight) << " of the picture differs";
  }
}

// Pixels that differ between the pictures, inside the box [x0, x1) x [y0, y1)
// (window rows, 0 at the bottom) and outside it.
struct BoxChange {
  long inside = 0, outside = 0;
};

BoxChange ChangedInBox(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
  BoxChange change;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = a.At(x, y);
      const uint8_t* q = b.At(x, y);
      const bool differs = std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]),
                                     std::abs(p[2] - q[2])}) > 8;
      const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
      (in ? change.inside : change.outside) += differs;
    }
  return change;
}

// The hints' corner: the lower left, below the pins in every view and far
// from the score panel along the top edge.
constexpr int kHintBoxRight = 600, kHintBoxTop = 48;

void ExpectHintDrawn(const std::string& name, Hint hint) {
  ASSERT_EQ(game.hintShown, hint) << name;
  const Picture with = Render("hint-" + name);
  const Picture without = RenderWith([] { game.hintShown = NoHint; });
  const BoxChange change = ChangedInBox(with, without, 0, 0, kHintBoxRight, kHintBoxTop);
  // A hint of 14 letters or more, each some 10 x 12 pixels with its rim.
  EXPECT_GT(change.inside, 14 * 40) << name;
  EXPECT_EQ(change.outside, 0) << name << ": the hint drew outside its corner";
}

void ExpectNoHintDrawn(const std::string& name) {
  const Picture shown = Render("no-hint-" + name);
  const Picture without = RenderWith([] { game.hintShown = NoHint; });
  EXPECT_TRUE(shown.rgba == without.rgba) << name;
}

// The run's first game: every phase of the first ball shows its hint.
TEST_F(ScenePictures, EachPhaseOfAFirstGameDrawsItsHint) {
  Play("0 press Enter\n+600 press Enter\n+600 wait-until screenMode == 0 max 1000\n+2500 tick\n");
  ExpectHintDrawn("walk", HintWalkToBall);
  Play("0 down Right\n+0 wait-until ballHoldState == 1 max 5000\n+0 up Right\n"
       "+0 down Left\n+840 up Left\n+300 tick\n");
  ExpectHintDrawn("start-aiming", HintStartAiming);
  Play("0 press Enter\n+504 tick\n");
  ExpectHintDrawn("set-aim", HintSetAim);
  Play("0 press Enter\n+600 tick\n");
  ExpectHintDrawn("set-power", HintSetPower);
  Play("0 press Enter\n+450 tick\n");
  ExpectHintDrawn("set-wrist", HintSetWristAndThrow);
  Play("0 press Enter\n+0 wait-until ballY < 300 max 20000\n");
  ExpectHintDrawn("speed-and-views", HintSpeedAndViews);
  Play("0 wait-until approachActive == 0 max 40000\n+0 set gameOver 1\n+1 tick\n");
  ExpectHintDrawn("see-high-scores", HintSeeHighScores);
}

// After the run's first complete game a hint waits for 8 idle seconds, and
// the player's next act takes it away.
TEST_F(ScenePictures, ALaterGamesHintShowsWhenIdleAndGoesOnTheNextAct) {
  StartGameAndPickUpBall();
  Play("0 set learnerGame 0\n+1 tick\n");
  ExpectNoHintDrawn("holding");
  Play("0 tick\n+8000 tick\n");
  ExpectHintDrawn("idle-start-aiming", HintStartAiming);
  Play("0 mouse 0 1\n+1 tick\n");
  EXPECT_EQ(game.hintShown, NoHint);
  ExpectNoHintDrawn("after-the-mouse");
  Play("0 tick\n+8000 tick\n+0 press A 1\n+1 tick\n");
  ExpectNoHintDrawn("after-a-key");
}

TEST_F(ScenePictures, FastForwardShowsItsCueInTheLowerRight) {
  StartGameAndPickUpBall();
  Play("0 set learnerGame 0\n+0 press Enter\n+504 press Enter\n+500 press Enter\n"
       "+450 press Enter\n+0 wait-until ballHoldState == 2 max 20000\n+0 down Space\n+100 tick\n");
  ASSERT_EQ(game.fastForwarding, 1);
  const Picture fast = Render("fast-forward");
  const Picture normal = RenderWith([] { game.fastForwarding = 0; });
  const BoxChange change = ChangedInBox(fast, normal, kWidth - 300, 0, kWidth, kHintBoxTop);
  EXPECT_GT(change.inside, 10 * 40);
  EXPECT_EQ(change.outside, 0);
  Play("0 up Space\n+1 tick\n");
  EXPECT_EQ(game.fastForwarding, 0);
}

// The speed hint's en dash (0x96) and middle dot (0xB7) are those glyphs of
// the game's face, not holes or stand-ins: the dash is wider than a hyphen,
// the dot sits above the baseline where a full stop sits on it.
TEST_F(ScenePictures, TheHintsDashAndDotAreTheFontsOwn) {
  const GlyphMetrics& dash = glyphMetrics[0x96];
  const GlyphMetrics& hyphen = glyphMetrics[static_cast<unsigned char>('-')];
  const GlyphMetrics& dot = glyphMetrics[0xB7];
  const GlyphMetrics& stop = glyphMetrics[static_cast<unsigned char>('.')];
  EXPECT_GT(dash.gmfBlackBoxX, 1.2f * hyphen.gmfBlackBoxX);
  EXPECT_GT(dot.gmfBlackBoxX, 0);
  EXPECT_GT(dot.gmfptGlyphOriginY - dot.gmfBlackBoxY, stop.gmfptGlyphOriginY);
}

// Summed RGB over the 3x3 pixels around the window position of a floor point.
int FloorLightAt(const Picture& p, double x, double y) {
  double wx = 0, wy = 0;
  if (!p.Project(x, 0, y, wx, wy)) return -1;
  int sum = 0;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i)
      for (int c = 0; c < 3; ++c) sum += p.At(static_cast<int>(wx) + i, static_cast<int>(wy) + j)[c];
  return sum;
}

// At the stance the arm hangs over the ball: along the floor from under the
// ball toward the camera (where the arm never covers it) the shadow takes a
// share of the light, not all of it, and gives it back gradually.
TEST_F(ScenePictures, ArmShadowIsTranslucentAndSoft) {
  StartGameAndPickUpBall();
  const Picture with = Render("arm-shadow");
  const Picture without = RenderWith([] { game.bowlerX += 40; });
  const double x = game.bowlerX, y0 = game.bowlerY;
  double darkest = 1;
  int ramp = 0;
  double last = 0;
  double d = -2;
  for (;; d += 0.5) {
    const int lit = FloorLightAt(without, x, y0 + d), shaded = FloorLightAt(with, x, y0 + d);
    if (lit <= 0) break;  // the bottom of the picture
    const double share = static_cast<double>(shaded) / lit;
    darkest = std::min(darkest, share);
    ramp += share > darkest + 0.08 && share < 0.95;
    if (d > 6) {
      EXPECT_GE(share, last - 0.03) << "the shadow fades out, at " << d;
    }
    last = share;
  }
  EXPECT_GT(darkest, 0.35) << "a hole in the floor";
  EXPECT_LT(darkest, 0.8) << "no shadow under the ball";
  EXPECT_GE(ramp, 3) << "a hard edge";
  EXPECT_GT(d, 10) << "the floor in front of the ball is out of the picture";
  EXPECT_GT(last, 0.97);
}

TEST_F(ScenePictures, OilViewsShowTheOil) {
  StartGameAndPickUpBall();
  for (int16_t view : {1, 2}) {
    SCOPED_TRACE(view);
    game.cameraView = view;
    const Picture oil = Render(view == 1 ? "low-oil-O" : "overhead-oil-P");
    const Picture dry = RenderWith([] { for (float& v : game.laneOil) v = 0; });
    EXPECT_GT(ChangedFraction(oil, dry, 0, kHeight), 0.02);
    SetOilMapPath(OilMapPath::Literal);
    SetModelDrawPath(ModelDrawPath::Literal);
    const Picture literal = Render("");
    EXPECT_LT(ChangedFraction(oil, literal, 0, kHeight), 0.002)
        << "the fast paths should draw the literal picture";
    SetOilMapPath(OilMapPath::Batched);
    SetModelDrawPath(ModelDrawPath::Compiled);
  }
}

}  // namespace
