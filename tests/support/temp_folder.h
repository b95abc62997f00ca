// A fresh folder that is the current directory for the life of the object:
// the game opens its files by bare name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

void WriteBytes(const char* path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const char* path);
