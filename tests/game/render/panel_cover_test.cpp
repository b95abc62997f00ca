// The rows the score panel covers: only a panel that tiles the whole layout
// width, faces the eye and reaches the top is trusted with them.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "game/render/panel_cover.h"
#include "tests/support/render_support.h"

namespace {

struct Triangle {
  float corners[3][2];
};

// A flat panel model in the monitor's layout (origin on its top edge).
class PanelModel : public Model {
 public:
  explicit PanelModel(const std::vector<Triangle>& flat) {
    const int32_t n = static_cast<int32_t>(flat.size());
    vertexCount = 3 * n;
    vertices = std::make_unique<ModelVertex[]>(static_cast<size_t>(vertexCount));
    triangleCount = n;
    triangles = std::make_unique<ModelTriangle[]>(static_cast<size_t>(n));
    meshCount = 1;
    meshes = std::make_unique<ModelMesh[]>(1);
    meshes[0].triangleCount = n;
    meshes[0].triangleIndices = std::make_unique<int32_t[]>(static_cast<size_t>(n));
    for (int32_t t = 0; t < n; ++t) {
      meshes[0].triangleIndices[t] = t;
      for (int c = 0; c < 3; ++c) {
        vertices[3 * t + c].position[0] = flat[t].corners[c][0];
        vertices[3 * t + c].position[1] = flat[t].corners[c][1];
        triangles[t].vertexIndices[c] = 3 * t + c;
      }
    }
  }
  bool Load(const char*, const char*) override { return true; }
};

// Quads of `width` side by side from x0 to x1, rows 0 down to -height, each
// split into two triangles wound counter-clockwise.
std::vector<Triangle> Strip(float x0, float x1, float width, float height) {
  std::vector<Triangle> out;
  for (float x = x0; x < x1; x += width) {
    out.push_back({{{x, 0}, {x + width, -height}, {x + width, 0}}});
    out.push_back({{{x, 0}, {x, -height}, {x + width, -height}}});
  }
  return out;
}

class PanelCoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    FillCatalogueWithEmptyModels();
  }
  int CoveredFrom(const std::vector<Triangle>& panel, float slide, int width, int height) {
    assets.monitorScreenModel = std::make_unique<PanelModel>(panel);
    glViewport(0, 0, width, height);
    FrameView view;
    view.drawnScoreSheetSlide = slide;
    return ScorePanelCoveredFromRow(view);
  }
  HeadlessGl gl{64, 64};
};

TEST_F(PanelCoverTest, TrustsOnlyAWholeFrontFacingPanel) {
  const std::vector<Triangle> panel = Strip(0, 1024, 128, 120);
  std::vector<Triangle> holed = panel;
  holed.erase(holed.begin() + 5);
  std::vector<Triangle> reversed = panel;
  for (Triangle& t : reversed) std::swap(t.corners[1], t.corners[2]);
  // The hole's area given back by a triangle laid over another.
  std::vector<Triangle> overlapping = holed;
  overlapping.push_back(panel[0]);
  struct Case {
    const char* name;
    std::vector<Triangle> panel;
    float slide;
    int width, height;
    int expected;
  };
  const Case cases[] = {
      // Bottom edge at 648: its row's centre lies above it, one row spared.
      {"shown", panel, 0, 1024, 768, 649},
      {"part way up", panel, 37.5f, 1024, 768, 686},
      {"smaller screen", panel, 0, 640, 480, 406},
      {"slid off", panel, 150, 1024, 768, 768},
      {"a hole", holed, 0, 1024, 768, 768},
      {"seen from behind", reversed, 0, 1024, 768, 768},
      {"overlapping", overlapping, 0, 1024, 768, 768},
      {"short of the right edge", Strip(0, 896, 128, 120), 0, 1024, 768, 768},
      {"below the top", panel, -10, 1024, 768, 768},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CoveredFrom(c.panel, c.slide, c.width, c.height), c.expected) << c.name;
}

TEST_F(PanelCoverTest, NoPanelModelCoversNothing) {
  assets.monitorScreenModel.reset();
  glViewport(0, 0, 1024, 768);
  EXPECT_EQ(ScorePanelCoveredFromRow(FrameView{}), 768);
}

}  // namespace
