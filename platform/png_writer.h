// A dependency-free PNG writer (stored deflate blocks): big files, but any
// viewer reads them and nothing beyond the standard library is needed.
#pragma once

#include <cstdint>
#include <string>

// rgb: width x height pixels, 3 bytes each, top row first.
bool WritePngFile(const std::string& path, const uint8_t* rgb, int width, int height);
