/*
 * Writes each generated model, texture or sound under dataDir and records its name in files, even
 * when the write fails; ok stays false once any write has failed.
 */
#include "output.h"

#include <cmath>
#include <cstdio>

#include "binary_out.h"

void Output::Model(const std::string& name, const Mesh& mesh) {
  // The write stands first in the &&, so it still runs after an earlier failure.
  ok = mesh.Write(dataDir + "/" + name) && ok;
  files.push_back(name);
}

void Output::Texture(const std::string& name, const Image& image) {
  ok = image.WriteBmp(dataDir + "/" + name) && ok;
  files.push_back(name);
}

void Output::Sound(const std::string& name, const std::vector<float>& samples, int rate) {
  BinaryOut out;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.Bytes("RIFF", 4);
  // Bytes after this field: 4 + 24 + 8 = 36 of headers, so 100 samples give 236.
  out.U32(36 + dataBytes);
  out.Bytes("WAVE", 4);
  out.Bytes("fmt ", 4);
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(1);  // mono
  out.U32(static_cast<uint32_t>(rate));
  out.U32(static_cast<uint32_t>(rate * 2));
  out.U16(2);
  out.U16(16);
  out.Bytes("data", 4);
  out.U32(dataBytes);
  for (float s : samples) {
    float c = s < -1 ? -1 : (s > 1 ? 1 : s);
    out.I16(static_cast<int16_t>(std::lround(c * 32767.0f)));
  }
  ok = out.Save(dataDir + "/" + name) && ok;
  files.push_back(name);
}
