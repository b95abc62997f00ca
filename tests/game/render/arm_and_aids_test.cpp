// The arm's variants by pass and stage, and the aiming aids' geometry, read
// from the modelview at each draw.
#include <gtest/gtest.h>

#include <cmath>

#include "game/render/aiming_aids.h"
#include "game/render/bowler_arm.h"
#include "tests/support/render_support.h"

namespace {

using V = DrawVariant;

class ArmAndAidsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    FillCatalogueWithEmptyModels();
    SetBaselineGlState(64, 64);
    glLoadIdentity();
  }
  // Constructed with the fixture, before SetUp runs, so a GL context exists for the first GL call
  // there.
  HeadlessGl gl{64, 64};
  DrawRecorder recorder;
};

// The variant covers the arm parts and the held ball. The shine has no column because it is
// expected additive at every stage.
struct ArmRow {
  int16_t stage;
  V partVariant;
};

TEST_F(ArmAndAidsTest, ArmVariantByStageAndPass) {
  const ArmRow rows[] = {{0, V::Plain}, {1, V::Additive}, {2, V::Additive},
                         {3, V::Additive}, {4, V::Plain}};
  // Index 5 rather than 0, so a draw that ignored the chosen ball would fail the count.
  frameView.ballIndex = 5;
  frameView.drawnBallHoldState = 1;
  for (const ArmRow& row : rows) {
    SCOPED_TRACE(row.stage);
    frameView.drawnThrowStage = row.stage;
    recorder.Clear();
    // The second argument picks the pass: false draws the visible arm, true the shadow.
    DrawBowlerArm(frameView, false);
    EXPECT_EQ(recorder.Count(assets.upperArmModel, row.partVariant), 1);
    EXPECT_EQ(recorder.Count(assets.forearmModel, row.partVariant), 1);
    EXPECT_EQ(recorder.Count(assets.handModel, row.partVariant), 1);
    EXPECT_EQ(recorder.Count(assets.ballModels[5], row.partVariant), 1);
    EXPECT_EQ(recorder.Count(assets.ballShineModel, V::Additive), 1);
    recorder.Clear();
    DrawBowlerArm(frameView, true);
    EXPECT_EQ(recorder.Count(assets.upperArmModel, V::Silhouette), 1);
    EXPECT_EQ(recorder.Count(assets.ballModels[5], V::Silhouette), 1);
    EXPECT_EQ(recorder.Count(assets.ballShineModel), 0);
    // Upper arm, forearm, hand and ball, and no shine. The total also catches a stray model that
    // the counts above don't name.
    EXPECT_EQ(recorder.records().size(), 4u);
  }
}

TEST_F(ArmAndAidsTest, ReleasedArmHasTheOpenHandAndNoBall) {
  // The ball is in the hand only in state 1; the states on either side of it must both give the
  // open hand.
  for (int16_t hold : {0, 2}) {
    recorder.Clear();
    frameView.drawnBallHoldState = hold;
    DrawBowlerArmPasses(frameView);
    // Two because DrawBowlerArmPasses draws the hand once in the visible pass and once in the
    // shadow pass; a count without a variant adds them up.
    EXPECT_EQ(recorder.Count(assets.handReleasedModel), 2);
    EXPECT_EQ(recorder.Count(assets.handModel), 0);
    EXPECT_EQ(recorder.Count(assets.ballModels[0]), 0);
    EXPECT_EQ(recorder.Count(assets.ballShineModel), 0);
  }
}

TEST_F(ArmAndAidsTest, ArmPassesStandAtTheBowlerAndShadowIsFlat) {
  frameView.drawnBowlerX = 10;
  frameView.drawnBowlerY = 900;
  frameView.drawnArmHeight = 18;
  DrawBowlerArmPasses(frameView);
  const std::vector<DrawRecord> upper = recorder.Of(assets.upperArmModel);
  // The visible pass comes first, so upper[0] is the arm and upper[1] its shadow. The assert stops
  // the test before either index could run past the end.
  ASSERT_EQ(upper.size(), 2u);
  EXPECT_FLOAT_EQ(upper[0].modelview[12], 10);
  // The shoulder sits 19.5 above the arm height and 4 beyond the bowler's y, which gives (10,
  // 37.5, 904) here.
  EXPECT_FLOAT_EQ(upper[0].modelview[13], 18 + 19.5f);
  EXPECT_FLOAT_EQ(upper[0].modelview[14], 900 + 4);
  // The shadow pass flattens every height: the y column and row are zero.
  EXPECT_FLOAT_EQ(upper[1].modelview[13], 0);
  EXPECT_FLOAT_EQ(upper[1].modelview[5], 0);
}

// Angles are in degrees. The hold state decides whether the ball is a fourth part to cover (1) or
// the open hand ends the arm (2).
struct PoseRow {
  const char* name;
  float swing, upper, elbow, wrist, bend;
  int16_t hold;
};

// The soft shadow reads back only the footprint ArmShadowReach gives: every
// part the shadow pass draws, as far as the models reach from their origins
// (upper arm 10.9, forearm 8.6, open hand 7.0, ball 4.0), must lie inside it.
TEST_F(ArmAndAidsTest, ShadowReachHoldsEveryPartOfTheShadowPass) {
  const PoseRow rows[] = {
      {"stance", 0, 0, 0, 0, 0, 1},
      {"backswing", 75, -20, 15, 40, 0, 1},
      {"release", -40, 10, -25, 90, 20, 2},
      {"follow-through", -160, 35, -60, -45, -30, 2},
      {"wrist turned over", 20, 5, 90, 180, 45, 1},
  };
  // Indexed by draw order: upper arm, forearm, hand, ball. Reordering the draws in DrawBowlerArm
  // would pair a part with the wrong reach. The closed hand is held to the open hand's 7.0 as
  // well.
  const float reach[] = {10.9f, 8.6f, 7.0f, 4.0f};
  for (const PoseRow& row : rows) {
    SCOPED_TRACE(row.name);
    FrameView& c = frameView;
    c.drawnArmSwingAngle = row.swing;
    c.drawnUpperArmAngle = row.upper;
    c.drawnElbowAngle = row.elbow;
    c.drawnWristAngle = row.wrist;
    c.drawnHandBendAngle = row.bend;
    c.drawnBallHoldState = row.hold;
    recorder.Clear();
    DrawBowlerArm(frameView, true);
    const ShadowFootprint f = ArmShadowReach(frameView);
    // Besides checking the parts drawn, this keeps i within the four entries of reach.
    ASSERT_EQ(recorder.records().size(), row.hold == 1 ? 4u : 3u);
    for (size_t i = 0; i < recorder.records().size(); ++i) {
      const float x = recorder.records()[i].modelview[12], z = recorder.records()[i].modelview[14];
      // An upper arm with its origin at x 0, for example, needs x0 at -10.9 or less and x1 at 10.9
      // or more; z works the same way.
      EXPECT_LE(f.x0, x - reach[i]) << i;
      EXPECT_GE(f.x1, x + reach[i]) << i;
      EXPECT_LE(f.z0, z - reach[i]) << i;
      EXPECT_GE(f.z1, z + reach[i]) << i;
    }
  }
}

TEST_F(ArmAndAidsTest, ArmLeavesTheModelviewAsItFoundIt) {
  FrameView& c = frameView;
  c.drawnThrowStage = 4;
  c.drawnBallHoldState = 1;
  c.drawnArmSwingAngle = 37;
  c.drawnUpperArmAngle = -12;
  c.drawnElbowAngle = 25;
  c.drawnWristAngle = 80;
  c.drawnHandBendAngle = 15;
  c.drawnBallX = 7;
  c.drawnBowlerX = 3;
  // Starting away from identity catches a draw that resets the matrix instead of undoing its own
  // transforms.
  glTranslatef(1, -40, -800);
  float before[16], after[16];
  CurrentModelview(before);
  DrawBowlerArmPasses(frameView);
  CurrentModelview(after);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(after[i], before[i], 1e-3f) << i;
}

// Stages 1 to 3 are the ones with aids. The recorder isn't cleared between the two stages because
// neither may add a record.
TEST_F(ArmAndAidsTest, NoAidsOutsideTheAimingStages) {
  for (int16_t stage : {0, 4}) {
    frameView.drawnThrowStage = stage;
    DrawAimingAids(frameView);
  }
  EXPECT_TRUE(recorder.records().empty());
}

// Ball 100 units behind the aim marker: the arrow points straight down the
// lane and ends 10 short of the marker.
TEST_F(ArmAndAidsTest, AimArrowRunsToTenShortOfTheMarker) {
  frameView.drawnThrowStage = 1;
  frameView.drawnBallX = 0;
  frameView.drawnBallY = 929;
  frameView.drawnAimX = 0;
  frameView.drawnAimY = 829;
  DrawAimingAids(frameView);
  // at(0) throws when nothing was recorded, so a missing arrow fails the test instead of reading
  // past an empty vector.
  const DrawRecord shaft = recorder.Of(assets.aimArrowModel).at(0);
  const DrawRecord head = recorder.Of(assets.aimArrowHeadModel).at(0);
  // The shaft is stretched along z to the arrow's length: 929 - 829 = 100, less 10, is 90. The
  // head sits at that far end, at z -90.
  EXPECT_NEAR(shaft.modelview[10], 90, 1e-4f);
  EXPECT_NEAR(head.modelview[14], -90, 1e-4f);
  EXPECT_NEAR(head.modelview[12], 0, 1e-4f);
}

TEST_F(ArmAndAidsTest, AimArrowTurnsTowardAMarkerToTheSide) {
  frameView.drawnThrowStage = 1;
  frameView.drawnBallY = 929;
  frameView.drawnAimY = 829;
  frameView.drawnBallX = 10;
  frameView.drawnAimX = -10;
  DrawAimingAids(frameView);
  const DrawRecord head = recorder.Of(assets.aimArrowHeadModel).at(0);
  // atan(20/100) with the game's 57.3 degrees per radian.
  const double angle = std::atan(0.2) * 57.3 / 57.29577951308232;
  // The distance is sqrt(10400) = 101.98, so len is 91.98 and the head lands near (-18.04,
  // -90.19). The ball's own x of 10 isn't part of that. With an exact degree conversion x would
  // differ by about 0.0013, more than the tolerance, so the 57.3 above matters.
  const double len = std::sqrt(20.0 * 20 + 100 * 100) - 10;
  EXPECT_NEAR(head.modelview[12], -len * std::sin(angle), 1e-3);
  EXPECT_NEAR(head.modelview[14], -len * std::cos(angle), 1e-3);
}

// Both offsets are zero, so their ratio would be 0 / 0, which is NaN. A NaN angle passed to a
// rotation spreads through the matrix, and no inverse rotation removes it.
TEST_F(ArmAndAidsTest, BallOnTheMarkerDrawsNoNanArrow) {
  frameView.drawnThrowStage = 1;
  frameView.drawnBallY = frameView.drawnAimY = 600;
  frameView.drawnBallX = frameView.drawnAimX = 4;
  DrawAimingAids(frameView);
  float after[16];
  CurrentModelview(after);
  for (float v : after) EXPECT_FALSE(std::isnan(v));
}

struct PowerRow {
  float power, wrist;
};

TEST_F(ArmAndAidsTest, PowerMeterFillsAndWristArrowBendsInThreeJoints) {
  // Power runs from 0 to 1. At 0 the meter must still be drawn, with zero length, since at(0)
  // below needs a record.
  const PowerRow rows[] = {{0, 90}, {1, 90}, {0.5f, -45}};
  frameView.drawnBallY = 929;
  frameView.drawnAimY = 589;
  for (int16_t stage : {2, 3}) {
    for (const PowerRow& row : rows) {
      recorder.Clear();
      frameView.drawnThrowStage = stage;
      frameView.drawnPower = row.power;
      frameView.drawnWristAngle = row.wrist;
      DrawAimingAids(frameView);
      EXPECT_NEAR(recorder.Of(assets.powerSidesModel).at(0).modelview[10], 168, 1e-3f);
      // The sides keep their full 168 at any power while the meter takes its share: 0.5 gives 84.
      EXPECT_NEAR(recorder.Of(assets.powerMeterModel).at(0).modelview[10], row.power * 168, 1e-3f);
      EXPECT_EQ(recorder.Count(assets.powerBaseModel), 1);
      EXPECT_EQ(recorder.Count(assets.arrowBaseModel), 1);
      // Base, two middles and head meet at three joints.
      EXPECT_EQ(recorder.Count(assets.arrowMidModel), 2);
      // The head is turned by the whole wrist angle: its x axis is (cos w, 0, -sin w).
      const DrawRecord head = recorder.Of(assets.arrowHeadModel).at(0);
      const double w = row.wrist * 3.14159265358979 / 180;
      // A wrist of 90 gives the x axis (0, 0, -1); -45 gives (0.71, 0, 0.71), so the sign of the
      // bend is checked too.
      EXPECT_NEAR(head.modelview[0], std::cos(w), 1e-4);
      EXPECT_NEAR(head.modelview[2], -std::sin(w), 1e-4);
      float after[16];
      CurrentModelview(after);
      // Indices 0, 5, 10 and 15 are the diagonal, so this expects the identity the test started
      // from.
      for (int i = 0; i < 16; ++i) EXPECT_NEAR(after[i], i % 5 == 0 ? 1 : 0, 1e-4f) << i;
    }
  }
}

}  // namespace
