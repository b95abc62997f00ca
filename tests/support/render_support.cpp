/*
 * Builds models in memory and observes draw calls through the model draw hook instead of through
 * pixels. A live DrawRecorder appends one record per hooked draw, holding the model's address, the
 * variant and the modelview matrix of that moment; tests then look records up by catalogue slot.
 * The hook reads the matrix from GL, so a context must be current while drawing.
 */
#include "tests/support/render_support.h"

#include <GL/glu.h>

#include "game/assets/asset_catalogue.h"
#include "game/shell/state/game_state.h"
#include "game/render/renderer_setup.h"
#include "game/render/viewport.h"

namespace {
// The hook is a static function without a user pointer, so it finds its recorder here; keep one
// recorder alive at a time.
DrawRecorder* activeRecorder = nullptr;
}  // namespace

SquareModel::SquareModel(float size, const float rgb[3]) {
  const float h = size / 2;
  vertexCount = 4;
  vertices = std::make_unique<ModelVertex[]>(4);
  // Counter-clockwise seen from above, so the front faces point to +y and survive back-face
  // culling; size 2 gives corners at -1 and 1.
  const float corners[4][3] = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) vertices[i].position[k] = corners[i][k];
  triangleCount = 2;
  triangles = std::make_unique<ModelTriangle[]>(2);
  const int32_t order[2][3] = {{0, 1, 2}, {0, 2, 3}};
  for (int t = 0; t < 2; ++t) {
    for (int c = 0; c < 3; ++c) {
      triangles[t].vertexIndices[c] = order[t][c];
      triangles[t].cornerNormals[c][1] = 1;
    }
  }
  materialCount = 1;
  materials = std::make_unique<ModelMaterial[]>(1);
  for (int k = 0; k < 3; ++k) {
    materials[0].ambient[k] = rgb[k];
    materials[0].diffuse[k] = rgb[k];
  }
  materials[0].ambient[3] = materials[0].diffuse[3] = 1;
  materials[0].specular[3] = materials[0].emissive[3] = 1;
  meshCount = 1;
  meshes = std::make_unique<ModelMesh[]>(1);
  meshes[0].materialIndex = 0;
  meshes[0].triangleCount = 2;
  meshes[0].triangleIndices = std::make_unique<int32_t[]>(2);
  meshes[0].triangleIndices[0] = 0;
  meshes[0].triangleIndices[1] = 1;
}

void FillCatalogueWithEmptyModels() {
  for (int r = 0; r < kCatalogueRowCount; ++r)
    for (int i = 0; i < kCatalogue[r].count; ++i)
      kCatalogue[r].firstSlot(assets)[i] = std::make_unique<EmptyModel>();
}

DrawRecorder::DrawRecorder() {
  activeRecorder = this;
  SetModelDrawHook(&DrawRecorder::Hook);
}

DrawRecorder::~DrawRecorder() {
  SetModelDrawHook(nullptr);
  activeRecorder = nullptr;
}

void DrawRecorder::Hook(const Model& model, DrawVariant variant) {
  if (!activeRecorder) return;
  DrawRecord record{&model, variant, {}};
  // Column-major, as GL stores it: the translation is in elements 12 to 14.
  glGetFloatv(GL_MODELVIEW_MATRIX, record.modelview);
  activeRecorder->records_.push_back(record);
}

// Matches by address, so an empty slot counts 0 and refilling a slot orphans its earlier records.
int DrawRecorder::Count(const std::unique_ptr<Model>& slot) const {
  int n = 0;
  for (const DrawRecord& r : records_) n += r.model == slot.get();
  return n;
}

int DrawRecorder::Count(const std::unique_ptr<Model>& slot, DrawVariant variant) const {
  int n = 0;
  for (const DrawRecord& r : records_) n += r.model == slot.get() && r.variant == variant;
  return n;
}

std::vector<DrawRecord> DrawRecorder::Of(const std::unique_ptr<Model>& slot) const {
  std::vector<DrawRecord> of;
  for (const DrawRecord& r : records_)
    if (r.model == slot.get()) of.push_back(r);
  return of;
}

void SetBaselineGlState(int width, int height) {
  SetViewport(width, height);
  // glLoadIdentity resets whichever stack is selected, so modelview is chosen first.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  SetUpGlState();
}

FrameView frameView;

void ResetDrawingState() {
  game = GameState();
  frameView = FrameView();
}

void CurrentModelview(float m[16]) { glGetFloatv(GL_MODELVIEW_MATRIX, m); }

// Takes a depth query such as GL_MODELVIEW_STACK_DEPTH; a stack with nothing pushed reports 1.
int StackDepth(GLenum which) {
  GLint depth = 0;
  glGetIntegerv(which, &depth);
  return depth;
}
