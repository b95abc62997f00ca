// The score monitor's plates and their pixel positions, and the GL state it
// hands back.
#include <gtest/gtest.h>

#include <utility>

#include "game/render/score_monitor.h"
#include "tests/support/render_support.h"

namespace {

// One drawn number plate: its index in monitorNumberModels and its place relative to the panel.
// The comparison is exact, which suits positions that are whole numbers of pixels.
struct Plate {
  int digit;
  float x, y;
  bool operator==(const Plate& o) const { return digit == o.digit && x == o.x && y == o.y; }
};

// Lets a failed comparison print readable plates.
std::ostream& operator<<(std::ostream& out, const Plate& p) {
  return out << "plate " << p.digit << " at (" << p.x << ", " << p.y << ")";
}

class ScoreMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    FillCatalogueWithEmptyModels();
    SetBaselineGlState(1024, 768);
    // With an identity modelview, the translations recorded for a bare DrawNumber call are its own
    // offsets.
    glLoadIdentity();
  }

  // The digit plates drawn, with their origins relative to the panel's.
  std::vector<Plate> Plates() const {
    std::vector<Plate> plates;
    // Plates come out in drawing order, so the expected lists below fix the order as well as the
    // places.
    for (const DrawRecord& r : recorder.records()) {
      for (int d = 0; d < 13; ++d) {
        // Models are told apart by address among the 13 plates; a record of another model, such as
        // the panel, matches none and drops out.
        if (r.model != assets.monitorNumberModels[d].get()) continue;
        // GL matrices are stored by column, so elements 12 and 13 hold the x and y translation.
        plates.push_back({d, r.modelview[12] - originX, r.modelview[13] - originY});
      }
    }
    return plates;
  }

  HeadlessGl gl{64, 64};
  DrawRecorder recorder;
  // Subtracted from each recorded position. Tests that draw the whole monitor unraised set originY
  // to 768, the height of the panel's origin.
  float originX = 0, originY = 0;
};

TEST_F(ScoreMonitorTest, DrawNumberRightAlignsWithoutLeadingZeros) {
  // Three slots lie 28 apart at 0, 28 and 56, with the units in the last. So 45 uses 28 and 56,
  // 300 keeps its inner zeros, 0 still shows one plate and -1 shows none.
  const std::pair<int16_t, std::vector<Plate>> rows[] = {
      {7, {{7, 56, 0}}},
      {0, {{0, 56, 0}}},
      {300, {{3, 0, 0}, {0, 28, 0}, {0, 56, 0}}},
      {45, {{4, 28, 0}, {5, 56, 0}}},
      {-1, {}},
  };
  for (const auto& [n, plates] : rows) {
    // The recorder gathers draws across calls, so without this each row would also see the plates
    // of the rows before it.
    recorder.Clear();
    DrawNumber(n);
    EXPECT_EQ(Plates(), plates) << n;
  }
}

TEST_F(ScoreMonitorTest, FirstFrameBeforeAnyBallShowsOnlyThePanel) {
  frameView.drawnScoreSheetSlide = 0;
  DrawScoreMonitor(frameView);
  // Stops the test here if nothing was drawn, so that indexing the first record below is valid.
  ASSERT_EQ(recorder.records().size(), 1u);
  EXPECT_EQ(recorder.records()[0].model, assets.monitorScreenModel.get());
  // One unit per pixel from the bottom-left corner: the origin is the top edge.
  EXPECT_FLOAT_EQ(recorder.records()[0].modelview[13], 768);
}

TEST_F(ScoreMonitorTest, PanelRisesWithTheSlide) {
  frameView.drawnScoreSheetSlide = 100;
  DrawScoreMonitor(frameView);
  // The slide adds to the resting height: 768 + 100 = 868.
  EXPECT_FLOAT_EQ(recorder.Of(assets.monitorScreenModel).at(0).modelview[13], 868);
}

TEST_F(ScoreMonitorTest, MarksAndTotalsAtTheirCells) {
  FrameView& s = frameView;
  s.frameIndex = 1;
  // Marks go two to a frame, so index 2 is the first ball of the second frame.
  s.ballMarks[0] = 11;  // strike
  s.ballMarks[2] = 7;
  s.ballMarks[3] = -1;  // second ball not thrown
  s.frameTotals[0] = 17;
  s.ballMarks[4] = 9;   // frame 2 is past frameIndex: not shown
  frameView.drawnScoreSheetSlide = 0;
  originY = 768;
  DrawScoreMonitor(frameView);
  // Cells are 96 wide. The total 17 starts at 16 and fills only its last two slots, at 44 and 72;
  // the second frame's first mark lands at 96 + 16 = 112.
  const std::vector<Plate> expected = {
      {11, 16, -24}, {1, 16 + 28, -75}, {7, 16 + 56, -75}, {7, 96 + 16, -24}};
  EXPECT_EQ(Plates(), expected);
}

TEST_F(ScoreMonitorTest, TenthFrameThirdBallAndTotalSitFurtherRight) {
  FrameView& s = frameView;
  s.frameIndex = 10;  // after the last ball
  // Blanks the two marks of each of the first nine frames, leaving indexes 18 to 20 for the tenth.
  for (int i = 0; i < 18; ++i) s.ballMarks[i] = -1;
  s.ballMarks[18] = 11;
  s.ballMarks[19] = 11;
  s.ballMarks[20] = 12;
  s.frameTotals[9] = 280;
  frameView.drawnScoreSheetSlide = 0;
  originY = 768;
  DrawScoreMonitor(frameView);
  const float f = 96 * 9;
  // The tenth cell starts at 864, so the marks stand at 880, 936 and 976. The total starts 56 into
  // the cell instead of 16, putting the digits of 280 at 920, 948 and 976.
  const std::vector<Plate> expected = {{11, f + 16, -24}, {11, f + 72, -24}, {12, f + 112, -24},
                                       {2, f + 56, -75},  {8, f + 56 + 28, -75},
                                       {0, f + 56 + 56, -75}};
  EXPECT_EQ(Plates(), expected);
}

TEST_F(ScoreMonitorTest, MarksOutsideThePlatesAreSkipped) {
  // Plate indexes run from 0 to 12, so 13 is the first value past the end and -7 lies below the
  // start.
  frameView.ballMarks[0] = 13;
  frameView.ballMarks[1] = -7;
  DrawScoreMonitor(frameView);
  EXPECT_TRUE(Plates().empty());
}

TEST_F(ScoreMonitorTest, RestoresBothStacksAndDepthTesting) {
  glMatrixMode(GL_PROJECTION);
  float projectionBefore[16], projectionAfter[16], modelviewBefore[16], modelviewAfter[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projectionBefore);
  glMatrixMode(GL_MODELVIEW);
  // Moves the modelview off identity, so that a drawing routine that merely reloaded identity at
  // the end would fail.
  glTranslatef(5, 6, -7);
  CurrentModelview(modelviewBefore);
  // Depths are compared as well as matrices, because an extra push without its pop can leave the
  // right matrix on top.
  const int projectionDepth = StackDepth(GL_PROJECTION_STACK_DEPTH);
  const int modelviewDepth = StackDepth(GL_MODELVIEW_STACK_DEPTH);
  frameView.frameIndex = 3;
  frameView.frameTotals[2] = 60;
  DrawScoreMonitor(frameView);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(StackDepth(GL_PROJECTION_STACK_DEPTH), projectionDepth);
  EXPECT_EQ(StackDepth(GL_MODELVIEW_STACK_DEPTH), modelviewDepth);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
  CurrentModelview(modelviewAfter);
  for (int i = 0; i < 16; ++i) {
    EXPECT_FLOAT_EQ(projectionAfter[i], projectionBefore[i]);
    EXPECT_FLOAT_EQ(modelviewAfter[i], modelviewBefore[i]);
  }
}

// Where the panel's corners land in normalised device coordinates, whatever
// the screen size: along the top edge and across the whole width.
float panelProjection[16];
// Runs during the draw, since DrawScoreMonitor puts the caller's projection back before it
// returns. The matrix goes into a global for the test to read.
void RecordProjection(const Model& model, DrawVariant) {
  if (&model == assets.monitorScreenModel.get()) glGetFloatv(GL_PROJECTION_MATRIX, panelProjection);
}

TEST_F(ScoreMonitorTest, PanelSpansTheTopOfEveryScreenSize) {
  const std::pair<int16_t, int16_t> sizes[] = {{640, 480}, {1024, 768}, {1280, 1024}, {1600, 1200}};
  for (const auto& [width, height] : sizes) {
    // Only the recorded matrix is examined, not pixels, so the sizes may exceed the 64 x 64
    // context.
    glViewport(0, 0, width, height);
    frameView.drawnScoreSheetSlide = 0;
    SetModelDrawHook(RecordProjection);
    DrawScoreMonitor(frameView);
    SetModelDrawHook(nullptr);
    const float* p = panelProjection;
    // The panel's top-left (0, 768) and top-right (1024, 768) in clip space.
    EXPECT_NEAR(p[0] * 0 + p[4] * 768 + p[12], -1, 1e-5) << width;
    // Row 1 of the column-major matrix times (0, 768, 0, 1); a result of 1 is the top edge of the
    // view.
    EXPECT_NEAR(p[1] * 0 + p[5] * 768 + p[13], 1, 1e-5) << width;
    // With the left corner at -1 and this one at 1, 1024 units span the full width at each screen
    // size, which makes p[0] about 2 / 1024.
    EXPECT_NEAR(p[0] * 1024 + p[4] * 768 + p[12], 1, 1e-5) << width;
  }
}

}  // namespace
