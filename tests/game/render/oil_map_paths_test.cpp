// The batched oil map draws the picture of the literal one, cell by cell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/render/frame.h"
#include "game/render/oil_map.h"
#include "tests/support/render_support.h"

namespace {

// Count of channels that differ by more than a rounding step.
int Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // The loop runs over the length of a, so b must be at least as long. Both bytes promote to int
  // before the subtraction, so 3 - 250 gives -247 and counts as one differing channel.
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i) differing += std::abs(a[i] - b[i]) > 2;
  return differing;
}

class OilMapPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    FillCatalogueWithEmptyModels();
    MakeOilSquares(1.0f);
    SetBaselineGlState(kSize, kSize);
    // Scatters the values so that neighbouring cells differ: cell 0 gets -0.05 and cell 1 gets
    // 0.919 - 0.05 = 0.869. Some cells start slightly below zero.
    for (int n = 0; n < kLaneOilCells; ++n)
      frameView.laneOil[n] = (n * 7919 % 1000) / 1000.0f - 0.05f;
  }

  void TearDown() override {
    // The path and the merging switch outlive the fixture, so they are put back for whichever test
    // runs next.
    SetOilMapPath(OilMapPath::Batched);
    SetOilTileMerging(true);
  }

  void MakeOilSquares(float size) {
    for (int k = 0; k < 10; ++k) {
      // Red and green add up to 1 for each model, from (0, 1) to (0.9, 0.1), so a drawn square
      // counts as lit in ExpectSamePictures.
      const float rgb[3] = {0.1f * k, 1 - 0.1f * k, 0.5f};
      assets.oilModels[k] = std::make_unique<SquareModel>(size, rgb);
    }
    ResetOilMapCache();
  }

  void ExpectSamePictures() {
    for (int16_t view : {1, 2}) {
      SCOPED_TRACE(view);
      const std::vector<uint8_t> literal = Picture(OilMapPath::Literal, view);
      const std::vector<uint8_t> batched = Picture(OilMapPath::Batched, view);
      int lit = 0;
      for (size_t i = 0; i < literal.size(); i += 4) lit += literal[i] + literal[i + 1] > 0;
      // Two blank pictures would match perfectly, so at least 820 of the 65536 pixels must be lit.
      EXPECT_GT(lit, kSize * kSize / 80) << "the oil map should cover the view";
      // Edge pixels may round differently where neighbouring squares meet.
      EXPECT_LT(Differences(literal, batched), static_cast<int>(literal.size() / 200));
    }
  }

  std::vector<uint8_t> Picture(OilMapPath path, int16_t view) {
    SetOilMapPath(path);
    frameView.cameraView = view;
    DrawInGameFrame(frameView);
    return gl.Pixels();
  }

  static constexpr int kSize = 256;
  HeadlessGl gl{kSize, kSize};
};


TEST_F(OilMapPathsTest, BatchedMatchesLiteralInBothOilViews) {
  for (bool merging : {true, false}) {
    SCOPED_TRACE(merging);
    SetOilTileMerging(merging);
    ExpectSamePictures();
  }
}

// Squares with gaps between them must not be merged into strips.
TEST_F(OilMapPathsTest, SquaresSmallerThanACellKeepTheirGaps) {
  MakeOilSquares(0.6f);
  ExpectSamePictures();
}

TEST_F(OilMapPathsTest, BatchedFollowsOilChanges) {
  // This picture is thrown away: it makes the batched path draw the old oil first, so stale data
  // would show after the change.
  Picture(OilMapPath::Batched, 2);
  for (int n = 0; n < kLaneOilCells; ++n) frameView.laneOil[n] = n % 2 ? 0.95f : 0;
  const std::vector<uint8_t> batched = Picture(OilMapPath::Batched, 2);
  const std::vector<uint8_t> literal = Picture(OilMapPath::Literal, 2);
  EXPECT_LT(Differences(literal, batched), static_cast<int>(literal.size() / 200));
}

// A rolling ball changes a few cells a frame: the shades they took or left
// are rebuilt on their own, and the picture is the one a whole rebuild draws.
// Each change is a patch of cells, large enough to show in the small picture.
TEST_F(OilMapPathsTest, ChangedCellsRebuildToTheWholeBatchsPicture) {
  struct Change {
    const char* name;
    int firstRow, rows, firstColumn, columns;
    float oil;
  };
  const Change changes[] = {
      {"to another shade", 100, 40, 10, 20, 0.75f},
      {"dried", 300, 40, 0, 42, 0},
      {"dry cells oiled", 300, 20, 5, 30, 0.35f},
      {"runs split", 500, 60, 0, 42, 0.05f},
      {"runs joined again", 500, 60, 0, 42, 0.95f},
  };
  for (bool merging : {true, false}) {
    SetOilTileMerging(merging);
    for (int n = 0; n < kLaneOilCells; ++n)
      frameView.laneOil[n] = (n / kLaneOilColumns) % 3 ? 0.95f : 0.45f;
    Picture(OilMapPath::Batched, 2);
    for (const Change& c : changes) {
      SCOPED_TRACE(std::string(c.name) + (merging ? ", merged" : ""));
      for (int r = c.firstRow; r < c.firstRow + c.rows; ++r)
        for (int col = c.firstColumn; col < c.firstColumn + c.columns; ++col)
          frameView.laneOil[r * kLaneOilColumns + col] = c.oil;
      const std::vector<uint8_t> rebuiltInPart = Picture(OilMapPath::Batched, 2);
      ResetOilMapCache();
      const std::vector<uint8_t> rebuiltWhole = Picture(OilMapPath::Batched, 2);
      EXPECT_TRUE(rebuiltInPart == rebuiltWhole);
    }
  }
}

}  // namespace
