/*
 * Loads a model in two steps, first the file and then a texture for each material read from it;
 * the second step can be repeated alone.
 */
#include "game/assets/model.h"

#include "game/assets/ms3d_loader.h"
#include "game/assets/textures.h"

Model::~Model() { ClearModel(this); }

void Model::LoadMaterialTextures() {
  for (int32_t i = 0; i < materialCount; ++i) {
    ModelMaterial& material = materials[i];
    const char* name = material.textureFileName.get();
    // A null or empty name leaves the material untextured.
    material.texture = (name && name[0]) ? LoadModelTexture(name) : 0;
  }
}

bool Ms3dModel::Load(const char* fileName, const char* textureOverride) {
  if (!ReadMs3dFile(fileName, textureOverride, this, nullptr)) return false;
  LoadMaterialTextures();
  return true;
}
