// Reading a WAV file back, for the sound report. The file is outside input:
// every chunk is bounds-checked, and anything but 8- or 16-bit PCM in one or
// two channels is refused with the reason.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WavSound {
  int rate = 0;
  std::vector<float> samples;  // channels averaged; full scale is 1
};

bool ParseWav(const std::vector<uint8_t>& bytes, WavSound& sound, std::string& why);
bool LoadWav(const std::string& path, WavSound& sound, std::string& why);
