// BMP images and the GL textures made from them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bitmap/rgb_image.h"

// Reads a BMP file (with or without its file header). A missing file gives
// null silently; an unreadable one shows its "Error" message and gives null.
std::unique_ptr<RgbImage> LoadBitmapImage(const char* fileName);

// name is relative to data/; 0 when nothing was loaded. Uploads one level with
// linear filtering, rows byte-aligned so any width draws right. A name that
// ModelTexturePath refuses counts as a missing file.
uint32_t LoadModelTexture(const char* name);

// The file LoadModelTexture reads for a texture name from a model file:
// "data/" and the name, with '\' taken as a folder separator (MilkShape
// writes ".\pin.bmp") and a leading "./" or ".\" meaning data/ itself. Empty
// for a name that names no file or would leave data/: absolute ("/x",
// "\\server\x", "C:\x", "c:x") or with a ".." component.
std::string ModelTexturePath(const char* name);

// The four text textures: 0 shadow, 1 font0, 2 font1, 3 font2.
extern uint32_t textTextures[4];

// Their files: the shadow and the three lettering pictures.
extern const char* const kTextTextureFiles[4];

// 1 when at least one text texture loaded.
int LoadTextTextures();
