/*
 * Draws models either by sending their triangles directly or by replaying one display list per
 * mesh. The four draw methods all go through Walk, which asks ReadyCompiled whether lists can be
 * used and otherwise turns to SendLiteral. Materials are set outside the lists, so one set of
 * lists serves every variant. DropCompiledGeometry raises a shared generation number, which each
 * model's stored number is compared with on a later compiled draw.
 */
#include <GL/gl.h>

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

// Bumped by DropCompiledGeometry: lists compiled before it are gone.
uint32_t compiledGeneration = 1;

// Returns false when the lists cannot be used now: no context, or the caller
// is recording a list of its own (the literal calls then go into that list).
bool ReadyCompiled(const Model& model) {
  // Nonzero while a list is being recorded, when GL does not allow another glNewList.
  GLint recording = 0;
  glGetIntegerv(GL_LIST_INDEX, &recording);
  if (recording != 0) return false;
  CompiledGeometry& compiled = model.compiled;
  if (compiled.firstList != 0 && compiled.generation == compiledGeneration) return true;

  const GLuint first = glGenLists(model.meshCount);
  // Nothing has been stored yet, so the next compiled draw tries again.
  if (first == 0) return false;
  for (int32_t m = 0; m < model.meshCount; ++m) {
    glNewList(first + m, GL_COMPILE);
    SendLiteral(model, model.meshes[m]);
    glEndList();
  }
  // Stored once every mesh is recorded. If first is 5 and there are 3 meshes, they use lists 5, 6
  // and 7.
  compiled.firstList = first;
  compiled.generation = compiledGeneration;
  return true;
}

void Walk(const Model& model, DrawVariant variant) {
  if (drawHook) drawHook(model, variant);
  // Read before anything changes it, since each mesh's material may switch texturing on or off;
  // the end of the walk puts it back.
  const GLboolean texturing = glIsEnabled(GL_TEXTURE_2D);
  if (variant == DrawVariant::Additive || variant == DrawVariant::AlphaScaled) {
    glEnable(GL_BLEND);
    // Both scale the source by its alpha. At alpha 0.25 a source of 0.8 becomes 0.2, which
    // Additive adds to the picture and AlphaScaled puts in its place.
    glBlendFunc(GL_SRC_ALPHA, variant == DrawVariant::Additive ? GL_ONE : GL_ZERO);
  } else if (variant == DrawVariant::Silhouette) {
    glDisable(GL_TEXTURE_2D);
  }

  // Decided once for the whole model. A model without meshes stops before ReadyCompiled, as there
  // would be no lists to make.
  const bool compiledPath =
      drawPath == ModelDrawPath::Compiled && model.meshCount > 0 && ReadyCompiled(model);
  for (int32_t m = 0; m < model.meshCount; ++m) {
    const ModelMesh& mesh = model.meshes[m];
    if (variant == DrawVariant::Silhouette) ApplySilhouette();
    else ApplyMeshMaterial(model, m);
    if (compiledPath) glCallList(model.compiled.firstList + m);
    else SendLiteral(model, mesh);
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

// Null switches the hook off.
void SetModelDrawHook(ModelDrawHook hook) { drawHook = hook; }
void SetModelDrawPath(ModelDrawPath path) { drawPath = path; }
ModelDrawPath GetModelDrawPath() { return drawPath; }

// Only the counter moves; no GL call is made, so no context is needed here.
void DropCompiledGeometry() { ++compiledGeneration; }
