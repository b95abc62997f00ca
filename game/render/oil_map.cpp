#include "game/render/oil_map.h"

#include <GL/gl.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/assets/draw_slot.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

namespace {

constexpr uint8_t kNoSquare = 0xff;

OilMapPath oilMapPath = OilMapPath::Batched;
bool mergeTiles = true;

float CellX(int n) { return static_cast<float>(n % kLaneOilColumns - kOilCentreColumn); }
float CellZ(int n) { return static_cast<float>(n / kLaneOilColumns + kOilStartY); }

void DrawLiteral(const FrameView& view) {
  for (int n = 0; n < kLaneOilCells; ++n) {
    const int k = OilModelIndex(view.laneOil[n]);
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
  bool operator==(const OilVertex& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

// One run of triangles drawn under one mesh's material.
struct OilRun {
  const Model* model;
  int32_t mesh;
  int32_t firstIndex;
  int32_t indexCount;
};

// Corners shared by neighbouring squares of one run are sent once: the same
// triangles over fewer vertices, so the same pixels for less vertex work.
class VertexDedup {
 public:
  void Reset(size_t corners) {
    size_t size = 16;
    while (size < corners * 2) size *= 2;
    slots_.assign(size, kEmpty);
  }
  // Index of v in `vertices`, appending it when new.
  uint32_t IndexOf(const OilVertex& v, std::vector<OilVertex>& vertices) {
    const size_t mask = slots_.size() - 1;
    for (size_t at = Hash(v) & mask;; at = (at + 1) & mask) {
      if (slots_[at] == kEmpty) {
        slots_[at] = static_cast<uint32_t>(vertices.size());
        vertices.push_back(v);
        return slots_[at];
      }
      if (vertices[slots_[at]] == v) return slots_[at];
    }
  }

 private:
  static constexpr uint32_t kEmpty = 0xffffffffu;
  // Float bits of whole-unit positions differ in their high bits only, so
  // every word goes through a full 64-bit mix.
  static size_t Hash(const OilVertex& v) {
    uint32_t words[8];
    std::memcpy(words, &v, sizeof words);
    uint64_t h = 0;
    for (uint32_t w : words) {
      h = (h ^ w) * 0x9e3779b97f4a7c15ull;
      h ^= h >> 32;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    return static_cast<size_t>(h ^ (h >> 32));
  }
  std::vector<uint32_t> slots_;
};

// One shade's squares: rebuilt only when a cell takes or leaves that shade
// (a rolling ball changes a cell or two a frame), each shade in arrays of its own.
struct ShadeBatch {
  std::vector<OilVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<OilRun> runs;
  bool stale = true;
};

struct OilBatch {
  std::vector<uint8_t> shades;  // per cell: the Oil model index, or kNoSquare
  const Model* models[10] = {};
  int32_t triangleCounts[10] = {};
  int32_t cellCounts[10] = {};
  ShadeBatch perShade[10];
  VertexDedup dedup;
  bool built = false;
};

OilBatch batch;

// The shades of every cell into `shades`; marks stale every shade that a
// cell took or left, or all of them when the models changed or nothing was
// built. True when nothing is stale.
bool BatchIsCurrent(const FrameView& view, std::vector<uint8_t>& shades) {
  shades.resize(kLaneOilCells);
  for (int n = 0; n < kLaneOilCells; ++n) {
    const int k = OilModelIndex(view.laneOil[n]);
    shades[n] = k < 0 ? kNoSquare : static_cast<uint8_t>(k);
  }
  bool all = !batch.built;
  for (int k = 0; k < 10; ++k) {
    const Model* model = assets.oilModels[k].get();
    if (batch.models[k] != model) all = true;
    if (model && batch.triangleCounts[k] != model->triangleCount) all = true;
  }
  if (all) {
    for (ShadeBatch& shade : batch.perShade) shade.stale = true;
    return false;
  }
  bool current = true;
  for (int n = 0; n < kLaneOilCells; ++n) {
    const uint8_t was = batch.shades[n], now = shades[n];
    if (was == now) continue;
    if (was != kNoSquare) batch.perShade[was].stale = true;
    if (now != kNoSquare) batch.perShade[now].stale = true;
    current = false;
  }
  return current;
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
  ShadeBatch& out = batch.perShade[k];
  const int32_t first = static_cast<int32_t>(out.indices.size());
  batch.dedup.Reset(static_cast<size_t>(batch.cellCounts[k]) * 3 *
                    static_cast<size_t>(std::max(mesh.triangleCount, 0)));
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
        const OilVertex v{{tri.texS[corner], tri.texT[corner]},
                          {nv[0], nv[1], nv[2]},
                          {p[0] + x, p[1], p[2] + z}};
        out.indices.push_back(batch.dedup.IndexOf(v, out.vertices));
      }
    }
  }
  const int32_t count = static_cast<int32_t>(out.indices.size()) - first;
  if (count > 0) out.runs.push_back({&model, m, first, count});
}

// Up to this many cells of one column and shade are drawn as one square
// stretched along the lane; short enough that lighting the stretched square
// at its corners differs from lighting every cell by well under one colour
// step.
constexpr int kMaxMergedCells = 8;

// True for a model that is one flat, untextured square of one unit with its
// sides along the cells: then a run of such cells along the lane covers
// exactly the pixels of one stretched square. zMin is the model's near edge.
bool IsFlatUnitTile(const Model& model, float& zMin) {
  if (model.meshCount != 1 || model.meshes[0].triangleCount != 2) return false;
  const ModelMesh& mesh = model.meshes[0];
  if (mesh.materialIndex < 0 || mesh.materialIndex >= model.materialCount) return false;
  if (model.materials[mesh.materialIndex].texture != 0) return false;
  const ModelTriangle* tris[2];
  for (int i = 0; i < 2; ++i) {
    if (!ValidTriangle(model, mesh.triangleIndices[i])) return false;
    tris[i] = &model.triangles[mesh.triangleIndices[i]];
  }
  const float* first = model.vertices[tris[0]->vertexIndices[0]].position;
  float xMin = first[0], zLow = first[2];
  for (const ModelTriangle* t : tris) {
    for (int c = 0; c < 3; ++c) {
      const float* p = model.vertices[t->vertexIndices[c]].position;
      xMin = std::min(xMin, p[0]);
      zLow = std::min(zLow, p[2]);
    }
  }
  // Each triangle takes three corners of the square; together they must
  // split it along one diagonal.
  int corners[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const ModelTriangle* t = tris[i];
    for (int c = 0; c < 3; ++c) {
      const float* p = model.vertices[t->vertexIndices[c]].position;
      const bool farX = p[0] == xMin + 1, farZ = p[2] == zLow + 1;
      if ((!farX && p[0] != xMin) || (!farZ && p[2] != zLow) || p[1] != first[1]) return false;
      if (std::memcmp(t->cornerNormals[c], tris[0]->cornerNormals[0], sizeof(float) * 3) != 0)
        return false;
      corners[i] |= 1 << (int(farX) + 2 * int(farZ));
    }
  }
  const int shared = corners[0] & corners[1];
  const bool diagonal = shared == 0b1001 || shared == 0b0110;
  const bool threeEach = std::popcount(unsigned(corners[0])) == 3 && std::popcount(unsigned(corners[1])) == 3;
  zMin = zLow;
  return diagonal && threeEach;
}

// The square of shade k once per run of up to kMaxMergedCells cells of a
// column, its far edge moved to the end of the run.
void AppendMergedTiles(const Model& model, int k, float zMin) {
  const ModelMesh& mesh = model.meshes[0];
  ShadeBatch& out = batch.perShade[k];
  const int32_t first = static_cast<int32_t>(out.indices.size());
  batch.dedup.Reset(static_cast<size_t>(batch.cellCounts[k]) * 6);
  for (int c = 0; c < kLaneOilColumns; ++c) {
    for (int r = 0; r < kLaneOilRows;) {
      if (batch.shades[r * kLaneOilColumns + c] != k) {
        ++r;
        continue;
      }
      int length = 1;
      while (length < kMaxMergedCells && r + length < kLaneOilRows &&
             batch.shades[(r + length) * kLaneOilColumns + c] == k)
        ++length;
      const float x = static_cast<float>(c - kOilCentreColumn), z = static_cast<float>(r + kOilStartY);
      for (int i = 0; i < 2; ++i) {
        const ModelTriangle& tri = model.triangles[mesh.triangleIndices[i]];
        for (int corner = 0; corner < 3; ++corner) {
          const float* p = model.vertices[tri.vertexIndices[corner]].position;
          const float* nv = tri.cornerNormals[corner];
          const float along = p[2] == zMin ? p[2] : zMin + static_cast<float>(length);
          const OilVertex v{{tri.texS[corner], tri.texT[corner]},
                            {nv[0], nv[1], nv[2]},
                            {p[0] + x, p[1], along + z}};
          out.indices.push_back(batch.dedup.IndexOf(v, out.vertices));
        }
      }
      r += length;
    }
  }
  const int32_t count = static_cast<int32_t>(out.indices.size()) - first;
  if (count > 0) out.runs.push_back({&model, 0, first, count});
}

// Rebuilds the stale shades only: each shade's squares depend on its own
// cells and model alone, so the others stay as a full rebuild would make them.
void RebuildBatch(std::vector<uint8_t>& shades) {
  batch.shades.swap(shades);
  for (int& count : batch.cellCounts) count = 0;
  for (uint8_t shade : batch.shades)
    if (shade != kNoSquare) ++batch.cellCounts[shade];
  for (int k = 0; k < 10; ++k) {
    ShadeBatch& out = batch.perShade[k];
    if (!out.stale) continue;
    out.stale = false;
    out.vertices.clear();
    out.indices.clear();
    out.runs.clear();
    const Model* model = assets.oilModels[k].get();
    batch.models[k] = model;
    batch.triangleCounts[k] = model ? model->triangleCount : 0;
    if (!model || batch.cellCounts[k] == 0) continue;
    float zMin = 0;
    if (mergeTiles && IsFlatUnitTile(*model, zMin)) {
      AppendMergedTiles(*model, k, zMin);
      continue;
    }
    for (int32_t m = 0; m < model->meshCount; ++m) AppendMesh(*model, m, k);
  }
  batch.built = true;
}

void DrawBatched(const FrameView& view) {
  static std::vector<uint8_t> shades;
  if (!BatchIsCurrent(view, shades)) RebuildBatch(shades);
  bool pushed = false;
  for (const ShadeBatch& shade : batch.perShade) {
    if (shade.runs.empty()) continue;
    if (!pushed) glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    pushed = true;
    glInterleavedArrays(GL_T2F_N3F_V3F, sizeof(OilVertex), shade.vertices.data());
    for (const OilRun& run : shade.runs) {
      ApplyMeshMaterial(*run.model, run.mesh);
      glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                     shade.indices.data() + run.firstIndex);
    }
  }
  if (pushed) glPopClientAttrib();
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

void DrawLaneOil(const FrameView& view) {
  const bool textured = glIsEnabled(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_2D);
  if (oilMapPath == OilMapPath::Literal) {
    DrawLiteral(view);
  } else {
    DrawBatched(view);
  }
  if (textured) glEnable(GL_TEXTURE_2D);
}

void ResetOilMapCache() { batch = OilBatch(); }

void SetOilTileMerging(bool on) {
  mergeTiles = on;
  ResetOilMapCache();
}
