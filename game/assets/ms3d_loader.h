// The MS3D reader behind Ms3dModel::Load, with the reason of a refusal for the
// asset checker and the fuzz target.
//
// The file is checked against its own counts before anything is trusted: a
// file shorter than its sections, an index past its array or a texture name
// without its terminator is refused, and the model stays empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/assets/model.h"

// Parses `size` bytes into *model (emptied first). textureOverride, when not
// null, becomes every material's texture name. No textures are loaded. On
// failure the model is empty and *why (when given) holds a short reason:
// "not an MS3D file", "unsupported version 5", "truncated at byte 120",
// "vertex index 9 out of range", ...
bool ParseMs3d(const uint8_t* data, size_t size, const char* textureOverride, Model* model,
               std::string* why);

// Reads the whole file into one buffer and parses it. Never creates the file;
// a file that does not exist gives "missing".
bool ReadMs3dFile(const char* fileName, const char* textureOverride, Model* model,
                  std::string* why);

// Releases every array and sets every count to 0.
void ClearModel(Model* model);
