#include "game/assets/model.h"

// Placeholder until this module lands.
Model::~Model() = default;
void Model::LoadMaterialTextures() {}
void Model::Draw() const {}
void Model::DrawAdditive() const {}
void Model::DrawAlphaScaled() const {}
void Model::DrawSilhouette() const {}
bool Ms3dModel::Load(const char*, const char*) { return false; }
void SetModelDrawHook(ModelDrawHook) {}
