// Every generated model, loaded by the game's loader and drawn by its drawing
// code, shows from the side the game looks at it from: with back faces culled,
// a surface wound the wrong way for its camera simply vanishes.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <string>

#include "game/assets/model.h"
#include "game/render/renderer_setup.h"
#include "platform/headless/headless_gl.h"

namespace {

// Sides are 4:3, as is the 1024 by 768 Screen view, so nothing is stretched. The picture has 19200
// pixels, the number each coverage fraction is multiplied by.
constexpr int kW = 160, kH = 120;

enum class Camera { Follow, Front, Above, Menu, Screen };

// One row is one draw: the variant picks the draw method, the camera the view, and the position is
// applied as a translation on top of that view.
struct Case {
  const char* file;
  DrawVariant variant;
  Camera camera;
  float at[3];        // where the game puts the model
  float minCoverage;  // fraction of the picture it must cover: about half
                      // of what it covers now, far above nothing
};

// Positions go with the camera: oil patches, one unit square from their corner, move by -0.5 to
// centre under Above, and pins rise 7.5 so that their base stands at height 0.
const Case kCases[] = {
    {"Lane.ms3d", DrawVariant::Plain, Camera::Follow, {0, -0.2f, 0}, 0.1534f},
    {"Ceiling.ms3d", DrawVariant::Plain, Camera::Follow, {0, -0.2f, 0}, 0.0834f},
    {"RightWall.ms3d", DrawVariant::Plain, Camera::Follow, {396, -0.2f, 0}, 0.01975f},
    {"LeftWall.ms3d", DrawVariant::Plain, Camera::Follow, {-264, -0.2f, 0}, 0.0414f},
    {"BallReturn.ms3d", DrawVariant::Plain, Camera::Follow, {0, -0.2f, 0}, 0.01115f},
    {"BallReturnShader.ms3d", DrawVariant::AlphaScaled, Camera::Follow, {0, -0.2f, 0}, 0.00125f},
    {"Pin.ms3d", DrawVariant::Plain, Camera::Front, {0, 7.5f, 0}, 0.0165f},
    {"PinShadow.ms3d", DrawVariant::Silhouette, Camera::Front, {0, 7.5f, 0}, 0.0164f},
    {"Ball.ms3d", DrawVariant::Plain, Camera::Front, {0, 4, 0}, 0.0171f},
    {"BallShine.ms3d", DrawVariant::Additive, Camera::Front, {0, 4, 0}, 0.01135f},
    {"BallShadow.ms3d", DrawVariant::Silhouette, Camera::Above, {0, 0, 0}, 0.08925f},
    {"GutterShadow.ms3d", DrawVariant::Silhouette, Camera::Above, {0, 4, 0}, 0.0724f},
    {"PinPicker.ms3d", DrawVariant::Plain, Camera::Front, {0, 0, 0}, 0.0052f},
    {"PinPicker_Open.ms3d", DrawVariant::Plain, Camera::Front, {0, 0, 0}, 0.0051f},
    {"PinPickerCase.ms3d", DrawVariant::Plain, Camera::Front, {0, 0, 0}, 0.0589f},
    {"Sweeper.ms3d", DrawVariant::Plain, Camera::Front, {0, -10, 0}, 0.04585f},
    {"Sweeper_banner.ms3d", DrawVariant::Plain, Camera::Front, {0, 0, 0}, 0.07915f},
    {"HandInBall_uparm.ms3d", DrawVariant::Plain, Camera::Front, {0, 5, 0}, 0.0144f},
    {"HandInBall_forearm.ms3d", DrawVariant::Plain, Camera::Front, {0, 4, 0}, 0.00795f},
    {"HandInBall_hand.ms3d", DrawVariant::Plain, Camera::Front, {0, 2, 0}, 0.0082f},
    {"HandInBall_hand_done.ms3d", DrawVariant::Plain, Camera::Front, {0, 3, 0}, 0.00605f},
    {"AimArrow.ms3d", DrawVariant::Plain, Camera::Above, {0, 0, 0.5f}, 0.00515f},
    {"AimArrowHead.ms3d", DrawVariant::Plain, Camera::Above, {0, 0, 3}, 0.04405f},
    {"Power_Sides.ms3d", DrawVariant::Plain, Camera::Above, {0, 0, 0.5f}, 0.0032f},
    {"Power_Meter.ms3d", DrawVariant::Plain, Camera::Above, {0, 0, 0.5f}, 0.0084f},
    {"Power_Base.ms3d", DrawVariant::Plain, Camera::Above, {0, 0, 0}, 0.0348f},
    {"Arrow_Base.ms3d", DrawVariant::Plain, Camera::Above, {0, 0, 2.5f}, 0.02645f},
    {"Arrow_Mid.ms3d", DrawVariant::Plain, Camera::Above, {0, 0, 2.5f}, 0.02645f},
    {"Arrow_Head.ms3d", DrawVariant::Plain, Camera::Above, {0, 0, 3}, 0.03805f},
    {"Oil0.ms3d", DrawVariant::Plain, Camera::Above, {-0.5f, 0, -0.5f}, 0.0021f},
    {"Oil9.ms3d", DrawVariant::Plain, Camera::Above, {-0.5f, 0, -0.5f}, 0.0021f},
    {"PickBall.ms3d", DrawVariant::Plain, Camera::Menu, {0, 0, -19}, 0.0301f},
    {"MousePin.ms3d", DrawVariant::Plain, Camera::Menu, {0, 0, 20}, 0.00055f},
    {"Monitor_screen.ms3d", DrawVariant::Plain, Camera::Screen, {0, 768, 0}, 0.07915f},
    {"MonitorNumber0.ms3d", DrawVariant::Plain, Camera::Screen, {16, 744, 0}, 0.0005f},
};

// Replaces both matrices and leaves the modelview one current, so a translation made right after
// the call places the model in the world.
void PlaceCamera(Camera camera) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit here is a unit of a 1024 by 768 screen with y upwards, so a model hanging below its
  // origin needs y 768 to touch the top edge.
  if (camera == Camera::Screen)
    glOrtho(0, 1024, 0, 768, -50, 50);
  else
    gluPerspective(45, static_cast<double>(kW) / kH, 1, 1200);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  switch (camera) {
    case Camera::Follow:
      // The far plane at 1200 still takes in the pit's back wall, about 1112 from this eye.
      gluLookAt(0, 50, 1054, 0, 0, 0, 0, 1, 0);
      break;
    case Camera::Front:
      gluLookAt(0, 8, 40, 0, 5, 0, 0, 1, 0);
      break;
    case Camera::Above:
      // Tilted rather than straight down: a view direction parallel to the up vector would leave
      // gluLookAt without a sideways axis.
      gluLookAt(0, 14, 6, 0, 0, 0, 0, 1, 0);
      break;
    case Camera::Menu:
      gluLookAt(0, 0, 50, 0, 0, 0, 0, 1, 0);
      break;
    case Camera::Screen:
      break;
  }
}

class ModelViews : public ::testing::Test {
 protected:
  // A failed assertion here makes the framework skip the test body, so nothing is drawn without a
  // working context.
  void SetUp() override {
    ASSERT_TRUE(gl.ok());
    glViewport(0, 0, kW, kH);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    SetUpGlState();
  }
  // Built with the fixture, before SetUp runs, and anew for each test; the cases within one test
  // share it.
  HeadlessGl gl{kW, kH};
};

TEST_F(ModelViews, EveryModelShowsFromTheGamesSide) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    Ms3dModel model;
    // A model that fails to load ends the whole test, leaving later rows undrawn.
    ASSERT_TRUE(model.Load((std::string("data/") + c.file).c_str(), nullptr));
    // Mid grey lets both darker and lighter surfaces stand out from the background.
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (c.camera == Camera::Screen) glDisable(GL_DEPTH_TEST);
    PlaceCamera(c.camera);
    glTranslatef(c.at[0], c.at[1], c.at[2]);
    switch (c.variant) {
      case DrawVariant::Plain:
        model.Draw();
        break;
      case DrawVariant::Additive:
        model.DrawAdditive();
        break;
      case DrawVariant::AlphaScaled:
        model.DrawAlphaScaled();
        break;
      case DrawVariant::Silhouette:
        model.DrawSilhouette();
        break;
    }
    // Undoes the Screen case's change, since the next row draws in the same context.
    glEnable(GL_DEPTH_TEST);
    const std::vector<uint8_t>& px = gl.Pixels();
    int covered = 0;
    for (int i = 0; i < kW * kH; ++i) {
      // Sums the red, green and blue distances from the background, ignoring the fourth byte. A
      // background stored as 127 gives 3 and isn't counted; 120, 124, 128 gives 12, still not
      // counted; 13 is.
      int d =
          std::abs(px[i * 4] - 128) + std::abs(px[i * 4 + 1] - 128) + std::abs(px[i * 4 + 2] - 128);
      if (d > 12) ++covered;
    }
    // For Pin.ms3d, 0.0165 of 19200 is 316.8, so 317 pixels pass and 316 fail. A failure doesn't
    // stop the loop, so one run reports every model that falls short.
    EXPECT_GE(covered, c.minCoverage * kW * kH) << c.file << " covers " << covered;
  }
}

// The lane reads as a lane from the follow camera: the middle of the lower
// picture is light wood, the pit far away is dark.
TEST_F(ModelViews, LaneIsLightWoodUnderTheFollowCamera) {
  Ms3dModel lane;
  ASSERT_TRUE(lane.Load("data/Lane.ms3d", nullptr));
  // On black, a lane that fails to draw leaves red at 0 and fails the brightness check.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  PlaceCamera(Camera::Follow);
  glTranslatef(0, -0.2f, 0);
  lane.Draw();
  uint8_t wood[3];
  gl.PixelAt(kW / 2, kH / 10, wood);
  EXPECT_GT(wood[0], 150);
  // Red 200 with blue 150 passes, while an even 200 grey fails. The sum is done in int, so a high
  // blue can't wrap round.
  EXPECT_GT(wood[0], wood[2] + 40);  // warm, not grey
}

}  // namespace
