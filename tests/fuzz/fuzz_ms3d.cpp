// libFuzzer target: any bytes given to the MS3D parser give a clean refusal or
// a model whose every index points into its array.
#include <cstdlib>
#include <string>

#include "game/assets/ms3d_loader.h"

// The parser alone is under test; no texture is ever loaded here.
uint32_t LoadModelTexture(const char*) { return 0; }

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckModel(const Model& model, bool loaded) {
  if (!loaded) {
    Check(model.meshCount == 0 && model.materialCount == 0 && model.triangleCount == 0 &&
          model.vertexCount == 0 && !model.meshes && !model.materials && !model.triangles &&
          !model.vertices);
    return;
  }
  for (int32_t t = 0; t < model.triangleCount; ++t)
    for (int32_t v : model.triangles[t].vertexIndices) Check(v >= 0 && v < model.vertexCount);
  for (int32_t m = 0; m < model.meshCount; ++m) {
    const ModelMesh& mesh = model.meshes[m];
    Check(mesh.materialIndex < model.materialCount);
    for (int32_t i = 0; i < mesh.triangleCount; ++i)
      Check(mesh.triangleIndices[i] >= 0 && mesh.triangleIndices[i] < model.triangleCount);
  }
  for (int32_t i = 0; i < model.materialCount; ++i) Check(model.materials[i].textureFileName != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ms3dModel model;
  std::string why;
  CheckModel(model, ParseMs3d(data, size, nullptr, &model, &why));
  CheckModel(model, ParseMs3d(data, size, "override.bmp", &model, &why));
  return 0;
}
