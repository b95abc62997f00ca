// A tiny stroked lettering for textures: digits, the score marks "/", "X" and
// "-", and the letters of the game's name and a few words.
#pragma once

#include <string>

#include "image.h"

// Width in pixels of `text` at glyph height `height`.
float TextWidth(const std::string& text, float height);
// Strokes `text` with its top-left at (x, top). Unknown characters leave a gap.
void DrawText(Image& image, const std::string& text, float x, float top, float height,
              float strokeWidth, Rgb colour, float alpha = 1);
void DrawTextCentred(Image& image, const std::string& text, float cx, float cy, float height,
                     float strokeWidth, Rgb colour, float alpha = 1);
