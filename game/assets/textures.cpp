#include "game/assets/textures.h"

// Placeholder until this module lands.
uint32_t textTextures[4] = {};
std::unique_ptr<RgbImage> LoadBitmapImage(const char*) { return nullptr; }
uint32_t LoadModelTexture(const char*) { return 0; }
int LoadTextTextures() { return 0; }
