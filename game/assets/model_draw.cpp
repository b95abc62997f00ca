#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "game/assets/clip_matrix.h"
#include "game/assets/model.h"

namespace {

ModelDrawHook drawHook = nullptr;
ModelDrawPath drawPath = ModelDrawPath::Compiled;

constexpr float kBlack[4] = {0, 0, 0, 0};

// With all four colours black, lighting adds nothing to the mesh, and shininess has no effect
// without a specular colour.
void ApplySilhouette() {
  glMaterialfv(GL_FRONT, GL_AMBIENT, kBlack);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, kBlack);
  glMaterialfv(GL_FRONT, GL_SPECULAR, kBlack);
  glMaterialfv(GL_FRONT, GL_EMISSION, kBlack);
}

void SendLiteral(const Model& model, const ModelMesh& mesh) {
  glBegin(GL_TRIANGLES);
  for (int32_t i = 0; i < mesh.triangleCount; ++i) {
    const ModelTriangle& triangle = model.triangles[mesh.triangleIndices[i]];
    for (int k = 0; k < 3; ++k) {
      // Normals and texture coordinates belong to the triangle's corner, while positions come from
      // the shared vertex array. The normal and coordinate must precede glVertex, which takes the
      // current values.
      glNormal3fv(triangle.cornerNormals[k]);
      glTexCoord2f(triangle.texS[k], triangle.texT[k]);
      glVertex3fv(model.vertices[triangle.vertexIndices[k]].position);
    }
  }
  glEnd();
}

MeshBox BoxOf(const Model& model, const ModelMesh& mesh) {
  MeshBox box;
  for (int32_t i = 0; i < mesh.triangleCount; ++i) {
    const ModelTriangle& triangle = model.triangles[mesh.triangleIndices[i]];
    for (int32_t v : triangle.vertexIndices) {
      const float* p = model.vertices[v].position;
      for (int k = 0; k < 3; ++k) {
        box.low[k] = box.empty ? p[k] : std::min(box.low[k], p[k]);
        box.high[k] = box.empty ? p[k] : std::max(box.high[k], p[k]);
      }
      box.empty = false;
    }
  }
  return box;
}

// True when all eight corners lie beyond one of the six clip planes, with
// room for rounding: then every triangle of the mesh is clipped away whole.
bool OutsideView(const ClipMatrix& clip, const MeshBox& box) {
  if (box.empty) return true;
  unsigned beyondAll = 0x3f;
  for (int corner = 0; corner < 8; ++corner) {
    const float p[3] = {(corner & 1) ? box.high[0] : box.low[0],
                        (corner & 2) ? box.high[1] : box.low[1],
                        (corner & 4) ? box.high[2] : box.low[2]};
    float c[4];
    ToClip(clip, p[0], p[1], p[2], c);
    const float w = c[3], slack = 1e-3f * std::fabs(w) + 1e-5f;
    unsigned beyond = 0;
    for (int axis = 0; axis < 3; ++axis) {
      if (c[axis] < -w - slack) beyond |= 1u << (2 * axis);
      if (c[axis] > w + slack) beyond |= 2u << (2 * axis);
    }
    beyondAll &= beyond;
    if (beyondAll == 0) return false;
  }
  return true;
}

// Bumped by DropCompiledGeometry: lists compiled before it are gone.
uint32_t compiledGeneration = 1;

// Returns false when the lists cannot be used now: no context, or the caller
// is recording a list of its own (the literal calls then go into that list).
bool ReadyCompiled(const Model& model) {
  GLint recording = 0;
  glGetIntegerv(GL_LIST_INDEX, &recording);
  if (recording != 0) return false;
  CompiledGeometry& compiled = model.compiled;
  if (compiled.firstList != 0 && compiled.generation == compiledGeneration) return true;
  compiled.firstFootprintList = 0;

  const GLuint first = glGenLists(model.meshCount);
  if (first == 0) return false;
  for (int32_t m = 0; m < model.meshCount; ++m) {
    glNewList(first + m, GL_COMPILE);
    SendLiteral(model, model.meshes[m]);
    glEndList();
  }
  compiled.firstList = first;
  compiled.generation = compiledGeneration;
  compiled.boxes.resize(static_cast<size_t>(model.meshCount));
  for (int32_t m = 0; m < model.meshCount; ++m) compiled.boxes[m] = BoxOf(model, model.meshes[m]);
  return true;
}

// The corners of the mesh's convex hull across x and z, in order round it,
// as the model's own corner positions (the fan gives the GL the very corners
// the flattened mesh would); none for a mesh with no area there, or with a
// corner that is not a finite number (a damaged file's), which no ordering
// can place.
std::vector<const float*> FootprintHull(const Model& model, const ModelMesh& mesh) {
  std::vector<const float*> corners;
  for (int32_t i = 0; i < mesh.triangleCount; ++i)
    for (int32_t v : model.triangles[mesh.triangleIndices[i]].vertexIndices) {
      const float* p = model.vertices[v].position;
      if (!std::isfinite(p[0]) || !std::isfinite(p[2])) return {};
      corners.push_back(p);
    }
  if (corners.size() < 3) return {};
  std::sort(corners.begin(), corners.end(), [](const float* a, const float* b) {
    return a[0] < b[0] || (a[0] == b[0] && a[2] < b[2]);
  });
  auto turn = [](const float* o, const float* a, const float* b) {
    return (a[0] - o[0]) * (b[2] - o[2]) - (a[2] - o[2]) * (b[0] - o[0]);
  };
  // Andrew's monotone chain: the lower chain, then the upper.
  std::vector<const float*> hull;
  for (int chain = 0; chain < 2; ++chain) {
    const size_t start = hull.size();
    for (const float* p : corners) {
      while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0)
        hull.pop_back();
      hull.push_back(p);
    }
    hull.pop_back();
    std::reverse(corners.begin(), corners.end());
  }
  if (hull.size() < 3) return {};
  return hull;
}

// A fan over the hull, each triangle facing +y: the side the eye sees a floor
// from.
void SendFootprint(const std::vector<const float*>& hull) {
  glBegin(GL_TRIANGLES);
  for (size_t k = 1; k + 1 < hull.size(); ++k) {
    glVertex3fv(hull[0]);
    glVertex3fv(hull[k + 1]);
    glVertex3fv(hull[k]);
  }
  glEnd();
}

bool ReadyFootprints(const Model& model) {
  CompiledGeometry& compiled = model.compiled;
  if (compiled.firstFootprintList != 0) return true;
  const GLuint first = glGenLists(model.meshCount);
  if (first == 0) return false;
  // A mesh without a hull keeps its own faces, as the literal path draws it.
  for (int32_t m = 0; m < model.meshCount; ++m) {
    const std::vector<const float*> hull = FootprintHull(model, model.meshes[m]);
    glNewList(first + m, GL_COMPILE);
    if (hull.empty()) SendLiteral(model, model.meshes[m]);
    else SendFootprint(hull);
    glEndList();
  }
  compiled.firstFootprintList = first;
  return true;
}

void Walk(const Model& model, DrawVariant variant, bool flattened = false) {
  if (drawHook) drawHook(model, variant);
  const GLboolean texturing = glIsEnabled(GL_TEXTURE_2D);
  if (variant == DrawVariant::Additive || variant == DrawVariant::AlphaScaled) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, variant == DrawVariant::Additive ? GL_ONE : GL_ZERO);
  } else if (variant == DrawVariant::Silhouette) {
    glDisable(GL_TEXTURE_2D);
  }

  const bool compiledPath =
      drawPath == ModelDrawPath::Compiled && model.meshCount > 0 && ReadyCompiled(model);
  const bool footprints = compiledPath && flattened && ReadyFootprints(model);
  const CompiledGeometry& compiled = model.compiled;
  const ClipMatrix clip = compiledPath ? CurrentClipMatrix() : ClipMatrix{};
  for (int32_t m = 0; m < model.meshCount; ++m) {
    const ModelMesh& mesh = model.meshes[m];
    if (variant == DrawVariant::Silhouette) ApplySilhouette();
    else ApplyMeshMaterial(model, m);
    if (!compiledPath) SendLiteral(model, mesh);
    else if (OutsideView(clip, compiled.boxes[m])) continue;
    else glCallList((footprints ? compiled.firstFootprintList : compiled.firstList) + m);
  }

  if (variant == DrawVariant::Additive || variant == DrawVariant::AlphaScaled) glDisable(GL_BLEND);
  if (texturing) glEnable(GL_TEXTURE_2D);
  else glDisable(GL_TEXTURE_2D);
}

}  // namespace

void ApplyMeshMaterial(const Model& model, int32_t mesh) {
  const int32_t index = model.meshes[mesh].materialIndex;
  // Covers -1 as well as indices past the end: only texturing changes, and the colours set before
  // stay current.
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
  if (material.texture) {
    glBindTexture(GL_TEXTURE_2D, material.texture);
    glEnable(GL_TEXTURE_2D);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
}

void ApplyFrameStartMaterial() {
  static const GLfloat kLit[4] = {0.6f, 0.6f, 0.6f, 1};
  static const GLfloat kGlow[4] = {0.1f, 0.1f, 0.1f, 1};
  static const GLfloat kNone[4] = {0, 0, 0, 1};
  glColor4f(1, 1, 1, 1);
  glMaterialfv(GL_FRONT, GL_AMBIENT, kLit);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, kLit);
  glMaterialfv(GL_FRONT, GL_SPECULAR, kNone);
  glMaterialfv(GL_FRONT, GL_EMISSION, kGlow);
  glMaterialf(GL_FRONT, GL_SHININESS, 0);
}

void Model::Draw() const { Walk(*this, DrawVariant::Plain); }
void Model::DrawAdditive() const { Walk(*this, DrawVariant::Additive); }
void Model::DrawAlphaScaled() const { Walk(*this, DrawVariant::AlphaScaled); }
void Model::DrawSilhouette() const { Walk(*this, DrawVariant::Silhouette); }
void Model::DrawFlattenedSilhouette() const { Walk(*this, DrawVariant::Silhouette, true); }

// Null switches the hook off.
void SetModelDrawHook(ModelDrawHook hook) { drawHook = hook; }
void SetModelDrawPath(ModelDrawPath path) { drawPath = path; }
ModelDrawPath GetModelDrawPath() { return drawPath; }

// Only the counter moves; no GL call is made, so no context is needed here.
void DropCompiledGeometry() { ++compiledGeneration; }
