#include "game/render/oil_map.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "game/render/draw_slot.h"
#include "game/render/render_state.h"
#include "game/shell/asset_catalogue.h"

namespace {

constexpr uint8_t kNoSquare = 0xff;

OilMapPath oilMapPath = OilMapPath::Batched;

// A cell's square sits at column - 21 across and row + 21 along the lane.
float CellX(int n) { return static_cast<float>(n % kLaneOilColumns - 21); }
float CellZ(int n) { return static_cast<float>(n / kLaneOilColumns + 21); }

void DrawLiteral() {
  for (int n = 0; n < kLaneOilCells; ++n) {
    const int k = OilModelIndex(frameView.laneOil[n]);
    if (k < 0) continue;
    const float x = CellX(n), z = CellZ(n);
    glTranslatef(x, 0, z);
    DrawSlot(assets.oilModels[k], DrawVariant::Plain);
    glTranslatef(-x, 0, -z);
  }
}

struct OilVertex {
  float texCoord[2];
  float normal[3];
  float position[3];
};

// One run of vertices drawn under one mesh's material.
struct OilRun {
  const Model* model;
  int32_t mesh;
  int32_t first;
  int32_t count;
};

struct OilBatch {
  std::vector<uint8_t> shades;  // per cell: the Oil model index, or kNoSquare
  const Model* models[10] = {};
  int32_t triangleCounts[10] = {};
  std::vector<OilVertex> vertices;
  std::vector<OilRun> runs;
  bool built = false;
};

OilBatch batch;

// The shades of every cell and the models they draw with, for the staleness test.
bool BatchIsCurrent(std::vector<uint8_t>& shades) {
  shades.resize(kLaneOilCells);
  for (int n = 0; n < kLaneOilCells; ++n) {
    const int k = OilModelIndex(frameView.laneOil[n]);
    shades[n] = k < 0 ? kNoSquare : static_cast<uint8_t>(k);
  }
  if (!batch.built) return false;
  for (int k = 0; k < 10; ++k) {
    const Model* model = assets.oilModels[k].get();
    if (batch.models[k] != model) return false;
    if (model && batch.triangleCounts[k] != model->triangleCount) return false;
  }
  return shades == batch.shades;
}

bool ValidTriangle(const Model& model, int32_t t) {
  if (t < 0 || t >= model.triangleCount) return false;
  for (int32_t v : model.triangles[t].vertexIndices)
    if (v < 0 || v >= model.vertexCount) return false;
  return true;
}

// Appends the mesh's triangles once per cell of shade k.
void AppendMesh(const Model& model, int32_t m, int k) {
  const ModelMesh& mesh = model.meshes[m];
  const int32_t first = static_cast<int32_t>(batch.vertices.size());
  for (int n = 0; n < kLaneOilCells; ++n) {
    if (batch.shades[n] != k) continue;
    const float x = CellX(n), z = CellZ(n);
    for (int32_t i = 0; i < mesh.triangleCount; ++i) {
      const int32_t t = mesh.triangleIndices[i];
      if (!ValidTriangle(model, t)) continue;
      const ModelTriangle& tri = model.triangles[t];
      for (int corner = 0; corner < 3; ++corner) {
        const float* p = model.vertices[tri.vertexIndices[corner]].position;
        const float* nv = tri.cornerNormals[corner];
        batch.vertices.push_back({{tri.texS[corner], tri.texT[corner]},
                                  {nv[0], nv[1], nv[2]},
                                  {p[0] + x, p[1], p[2] + z}});
      }
    }
  }
  const int32_t count = static_cast<int32_t>(batch.vertices.size()) - first;
  if (count > 0) batch.runs.push_back({&model, m, first, count});
}

void RebuildBatch(std::vector<uint8_t>& shades) {
  batch.shades.swap(shades);
  batch.vertices.clear();
  batch.runs.clear();
  for (int k = 0; k < 10; ++k) {
    const Model* model = assets.oilModels[k].get();
    batch.models[k] = model;
    batch.triangleCounts[k] = model ? model->triangleCount : 0;
    if (!model) continue;
    for (int32_t m = 0; m < model->meshCount; ++m) AppendMesh(*model, m, k);
  }
  batch.built = true;
}

// The material and texture a plain Draw gives the mesh.
void ApplyMeshMaterial(const Model& model, int32_t m) {
  const int32_t index = model.meshes[m].materialIndex;
  if (index < 0 || index >= model.materialCount) {
    glDisable(GL_TEXTURE_2D);
    return;
  }
  const ModelMaterial& material = model.materials[index];
  glMaterialfv(GL_FRONT, GL_AMBIENT, material.ambient);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, material.diffuse);
  glMaterialfv(GL_FRONT, GL_SPECULAR, material.specular);
  glMaterialfv(GL_FRONT, GL_EMISSION, material.emissive);
  glMaterialf(GL_FRONT, GL_SHININESS, material.shininess);
  if (material.texture != 0) {
    glBindTexture(GL_TEXTURE_2D, material.texture);
    glEnable(GL_TEXTURE_2D);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
}

void DrawBatched() {
  static std::vector<uint8_t> shades;
  if (!BatchIsCurrent(shades)) RebuildBatch(shades);
  if (batch.runs.empty()) return;
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glInterleavedArrays(GL_T2F_N3F_V3F, sizeof(OilVertex), batch.vertices.data());
  for (const OilRun& run : batch.runs) {
    ApplyMeshMaterial(*run.model, run.mesh);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  glPopClientAttrib();
}

}  // namespace

void SetOilMapPath(OilMapPath path) { oilMapPath = path; }
OilMapPath GetOilMapPath() { return oilMapPath; }

// The thresholds are the decimal constants, compared in double precision.
int OilModelIndex(float v) {
  static constexpr double kThresholds[10] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
  if (!(v > 0)) return -1;
  for (int k = 9; k >= 1; --k)
    if (static_cast<double>(v) > kThresholds[k]) return k;
  return 0;
}

void DrawLaneOil() {
  const bool textured = glIsEnabled(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_2D);
  if (oilMapPath == OilMapPath::Literal) {
    DrawLiteral();
  } else {
    DrawBatched();
  }
  if (textured) glEnable(GL_TEXTURE_2D);
}

void ResetOilMapCache() { batch = OilBatch(); }
