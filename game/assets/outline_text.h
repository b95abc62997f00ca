// Centred, flattened 3D outline text in the game's font, optionally shadowed.
#pragma once

#include <cstdint>

void CreateOutlineFont();
void DeleteOutlineFont();

// textureIndex: textTextures entry for the main pass. withShadow 1 draws the
// shadow pass first. x centre, y baseline, scale = width of one em.
void PrintOutlineText(int16_t textureIndex, int16_t withShadow, float x, float y,
                      float scale, float angle, const char* format, ...)
    __attribute__((format(printf, 7, 8)));
