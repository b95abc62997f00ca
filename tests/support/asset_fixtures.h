// Tiny writers for the files the asset code reads, so tests build their
// fixtures instead of carrying binary files, and a scratch folder to put them in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/message_recorder.h"
#include "tests/support/temp_folder.h"

// An MS3D file in the subset the game reads.
struct Ms3dFixture {
  struct Vertex {
    float position[3] = {};
    int8_t bone = -1;
  };
  struct Triangle {
    uint16_t vertices[3] = {};
    float normals[3][3] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    float s[3] = {};
    float t[3] = {};
  };
  struct Group {
    std::vector<uint16_t> triangles;
    uint8_t material = 0;
  };
  struct Material {
    float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    float specular[4] = {};
    float emissive[4] = {};
    float shininess = 0;
    std::string texture;  // 128 characters or more: written without terminator
  };

  int32_t version = 4;
  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;
  std::vector<Group> groups;
  std::vector<Material> materials;

  std::vector<uint8_t> Bytes() const;

  // A square from (x0, y0) to (x1, y1) at z = 0 facing +z, as one group with
  // `material`, appended to what is there.
  void AddSquare(float x0, float y0, float x1, float y1, uint8_t material);
};

// A picture, RGB per pixel, bottom row first, and how to store it as a BMP.
struct BmpPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

struct BmpFormat {
  int headerSize = 40;  // 12 core, 40 info; any other value is written as is
  bool fileHeader = true;
  int bitCount = 24;
  enum Compression { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 } compression = Rgb;
  bool topDown = false;
  uint32_t masks[3] = {0xF800, 0x07E0, 0x001F};  // red, green, blue, for BitFields
  int paletteSize = 0;                            // 0: exactly the colours used
};

// Palette formats take their palette from the colours in the picture.
std::vector<uint8_t> WriteBmp(const BmpPicture& picture, const BmpFormat& format);

// A 5 x 3 picture of six colours whose components are 0 or 255, so every bit
// depth can hold it exactly; odd width, so rows need padding.
BmpPicture SixColourPicture();

