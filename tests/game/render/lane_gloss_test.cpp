// The lane's gloss: a glossy floor in the lane model's slot, seen from the
// stance, catches the deck lights' highlight where the mirror puts it, only
// while the lane set draws it.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cstdlib>

#include "game/render/lane_scene.h"
#include "tests/support/render_support.h"

namespace {

constexpr int kSize = 128;

// A floor from x -60 to 60 and z 0 to 1000 in cells 4 across and 40 along
// (the GL lights corners), white, with the sharpest highlight GL has.
class GlossyFloor : public Model {
 public:
  GlossyFloor() {
    const int across = 30, along = 25;
    vertexCount = (across + 1) * (along + 1);
    vertices = std::make_unique<ModelVertex[]>(static_cast<size_t>(vertexCount));
    for (int j = 0; j <= along; ++j)
      for (int i = 0; i <= across; ++i) {
        float* p = vertices[static_cast<size_t>(j * (across + 1) + i)].position;
        p[0] = -60.0f + 4.0f * static_cast<float>(i);
        p[2] = 40.0f * static_cast<float>(j);
      }
    triangleCount = 2 * across * along;
    triangles = std::make_unique<ModelTriangle[]>(static_cast<size_t>(triangleCount));
    int t = 0;
    for (int j = 0; j < along; ++j)
      for (int i = 0; i < across; ++i) {
        const int a = j * (across + 1) + i, b = a + 1, c = a + across + 1, d = c + 1;
        const int corners[2][3] = {{a, c, d}, {a, d, b}};  // counter-clockwise from above
        for (const auto& tri : corners) {
          for (int k = 0; k < 3; ++k) {
            triangles[t].vertexIndices[k] = tri[k];
            triangles[t].cornerNormals[k][1] = 1;
          }
          ++t;
        }
      }
    materialCount = 1;
    materials = std::make_unique<ModelMaterial[]>(1);
    ModelMaterial& m = materials[0];
    for (int k = 0; k < 3; ++k) {
      m.ambient[k] = m.diffuse[k] = 0.2f;
      m.specular[k] = 1;
    }
    m.ambient[3] = m.diffuse[3] = m.specular[3] = m.emissive[3] = 1;
    m.shininess = 128;
    meshCount = 1;
    meshes = std::make_unique<ModelMesh[]>(1);
    meshes[0].materialIndex = 0;
    meshes[0].triangleCount = triangleCount;
    meshes[0].triangleIndices = std::make_unique<int32_t[]>(static_cast<size_t>(triangleCount));
    for (int i = 0; i < triangleCount; ++i) meshes[0].triangleIndices[i] = i;
  }
  bool Load(const char*, const char*) override { return true; }
};

class LaneGlossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    FillCatalogueWithEmptyModels();
    assets.laneModel = std::make_unique<GlossyFloor>();
    SetBaselineGlState(kSize, kSize);
    gluLookAt(0, 50, 1029, 0, 0, 0, 0, 1, 0);  // the stance's camera
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  int BrightnessAt(double x, double z) {
    double model[16], projection[16], wx = 0, wy = 0, wz = 0;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluProject(x, 0, z, model, projection, viewport, &wx, &wy, &wz);
    uint8_t rgb[3];
    gl.PixelAt(static_cast<int>(wx), static_cast<int>(wy), rgb);
    return rgb[0] + rgb[1] + rgb[2];
  }

  HeadlessGl gl{kSize, kSize};
};

// The deck lights hang 47 up at the masking (z 10); from 50 up at z 1029 the
// lane mirrors them at z 1029 - 50 / 97 x 1019.
constexpr double kMirrorZ = 1029 - 50.0 / 97 * 1019;

TEST_F(LaneGlossTest, LaneSetCatchesTheDeckLightsWhereTheMirrorPutsThem) {
  DrawLaneSet(frameView);
  const int onHighlight = BrightnessAt(0, kMirrorZ), beside = BrightnessAt(30, kMirrorZ);
  EXPECT_GT(onHighlight, beside + 60) << onHighlight << " beside " << beside;
  EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
  GLint localViewer = 1, colourControl = 0;
  glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &localViewer);
  glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &colourControl);
  EXPECT_EQ(localViewer, 0);
  EXPECT_EQ(colourControl, GL_SINGLE_COLOR);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(LaneGlossTest, NothingDrawnOutsideTheLaneSetCatchesIt) {
  DrawLaneSet(frameView);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  assets.laneModel->Draw();  // as pins and balls are drawn, after the lane set
  const int onHighlight = BrightnessAt(0, kMirrorZ), beside = BrightnessAt(30, kMirrorZ);
  EXPECT_LT(std::abs(onHighlight - beside), 12) << onHighlight << " beside " << beside;
}

}  // namespace
