#include "game/shell/asset_catalogue.h"

// Placeholder until this module lands.
AssetCatalogue assets;
void ConstructModels() {}
bool LoadModels() { return false; }
void LoadAllMaterialTextures() {}
