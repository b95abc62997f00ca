// Where the generated files go, and the steps that make them.
#pragma once

#include <string>
#include <vector>

#include "image.h"
#include "mesh.h"

struct Output {
  std::string dataDir;             // the data/ folder
  std::vector<std::string> files;  // written so far, relative to dataDir
  bool ok = true;

  void Model(const std::string& name, const Mesh& mesh);
  void Texture(const std::string& name, const Image& image);
  void Sound(const std::string& name, const std::vector<float>& samples, int rate);
};

// The pin's regulation profile: (radius, height above its base) from the base
// up, 15 tall. Shared by the pin models and the pin textures, which place the
// neck stripes by it.
std::vector<std::pair<float, float>> PinProfile();
// Texture v (0 at the top of the pin) of a height above the base, by arc length
// along the profile, as Mesh::Lathe maps it.
float PinHeightToV(float height);

void MakeLaneTextures(Output& out);
void MakeHallTextures(Output& out);
void MakeObjectTextures(Output& out);
void MakeMenuTextures(Output& out);

void MakeLaneModels(Output& out);
void MakeHallModels(Output& out);
void MakePinModels(Output& out);
void MakeBallModels(Output& out);
void MakeMachineModels(Output& out);
void MakeArmModels(Output& out);
void MakeAimModels(Output& out);
void MakeMenuModels(Output& out);

void MakeSounds(Output& out);

// data/Quorvex3.ttf: the TrueType face at sourceFont, narrowed for the menus.
void MakeFont(Output& out, const char* sourceFont);
