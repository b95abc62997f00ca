#include <GL/gl.h>

#include "game/assets/model.h"

namespace {

ModelDrawHook drawHook = nullptr;
ModelDrawPath drawPath = ModelDrawPath::Compiled;

constexpr float kBlack[4] = {0, 0, 0, 0};
constexpr int kFloatsPerCorner = 8;  // s, t, normal, position

void ApplyMaterial(const Model& model, const ModelMesh& mesh) {
  // A mesh without a material draws untextured in whatever material is current.
  if (mesh.materialIndex < 0 || mesh.materialIndex >= model.materialCount) {
    glDisable(GL_TEXTURE_2D);
    return;
  }
  const ModelMaterial& material = model.materials[mesh.materialIndex];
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
      glNormal3fv(triangle.cornerNormals[k]);
      glTexCoord2f(triangle.texS[k], triangle.texT[k]);
      glVertex3fv(model.vertices[triangle.vertexIndices[k]].position);
    }
  }
  glEnd();
}

void BuildCompiled(const Model& model) {
  CompiledGeometry& compiled = model.compiled;
  compiled.meshFirstCorner.reset(new int32_t[model.meshCount + 1]);
  int64_t corners = 0;
  for (int32_t m = 0; m < model.meshCount; ++m) {
    compiled.meshFirstCorner[m] = static_cast<int32_t>(corners);
    corners += 3 * int64_t{model.meshes[m].triangleCount};
  }
  compiled.meshFirstCorner[model.meshCount] = static_cast<int32_t>(corners);
  compiled.corners.reset(new float[corners * kFloatsPerCorner + 1]);

  float* out = compiled.corners.get();
  for (int32_t m = 0; m < model.meshCount; ++m) {
    const ModelMesh& mesh = model.meshes[m];
    for (int32_t i = 0; i < mesh.triangleCount; ++i) {
      const ModelTriangle& triangle = model.triangles[mesh.triangleIndices[i]];
      for (int k = 0; k < 3; ++k) {
        const float* position = model.vertices[triangle.vertexIndices[k]].position;
        *out++ = triangle.texS[k];
        *out++ = triangle.texT[k];
        for (int c = 0; c < 3; ++c) *out++ = triangle.cornerNormals[k][c];
        for (int c = 0; c < 3; ++c) *out++ = position[c];
      }
    }
  }
  compiled.built = true;
}

void SendCompiled(const Model& model, int32_t meshIndex) {
  const CompiledGeometry& compiled = model.compiled;
  const int32_t first = compiled.meshFirstCorner[meshIndex];
  const int32_t count = compiled.meshFirstCorner[meshIndex + 1] - first;
  if (count == 0) return;
  glDrawArrays(GL_TRIANGLES, first, count);
  // The GL leaves the current normal and texture coordinate undefined after
  // an array draw; the literal walk leaves the last corner's.
  const float* last = compiled.corners.get() + (first + count - 1) * kFloatsPerCorner;
  glNormal3fv(last + 2);
  glTexCoord2f(last[0], last[1]);
}

void Walk(const Model& model, DrawVariant variant) {
  if (drawHook) drawHook(model, variant);
  const GLboolean texturing = glIsEnabled(GL_TEXTURE_2D);
  if (variant == DrawVariant::Additive || variant == DrawVariant::AlphaScaled) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, variant == DrawVariant::Additive ? GL_ONE : GL_ZERO);
  } else if (variant == DrawVariant::Silhouette) {
    glDisable(GL_TEXTURE_2D);
  }

  const bool compiledPath = drawPath == ModelDrawPath::Compiled && model.meshCount > 0;
  if (compiledPath) {
    if (!model.compiled.built) BuildCompiled(model);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glInterleavedArrays(GL_T2F_N3F_V3F, 0, model.compiled.corners.get());
  }
  for (int32_t m = 0; m < model.meshCount; ++m) {
    const ModelMesh& mesh = model.meshes[m];
    if (variant == DrawVariant::Silhouette) ApplySilhouette();
    else ApplyMaterial(model, mesh);
    if (compiledPath) SendCompiled(model, m);
    else SendLiteral(model, mesh);
  }
  if (compiledPath) glPopClientAttrib();

  if (variant == DrawVariant::Additive || variant == DrawVariant::AlphaScaled) glDisable(GL_BLEND);
  if (texturing) glEnable(GL_TEXTURE_2D);
  else glDisable(GL_TEXTURE_2D);
}

}  // namespace

void Model::Draw() const { Walk(*this, DrawVariant::Plain); }
void Model::DrawAdditive() const { Walk(*this, DrawVariant::Additive); }
void Model::DrawAlphaScaled() const { Walk(*this, DrawVariant::AlphaScaled); }
void Model::DrawSilhouette() const { Walk(*this, DrawVariant::Silhouette); }

void SetModelDrawHook(ModelDrawHook hook) { drawHook = hook; }
void SetModelDrawPath(ModelDrawPath path) { drawPath = path; }
ModelDrawPath GetModelDrawPath() { return drawPath; }
