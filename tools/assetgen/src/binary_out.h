// Little-endian byte buffer for the file writers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Gathers a file in memory, least significant byte first on any host, and writes it out in one go.
// The wider writers split down to U8, so each value is appended and Size() gives the next one's
// offset.
class BinaryOut {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
  void F32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    U32(v);
  }
  void Bytes(const char* data, size_t n) { bytes_.insert(bytes_.end(), data, data + n); }
  // The string, cut to width - 1 characters and NUL-padded to width.
  void FixedString(const std::string& s, size_t width) {
    // Text of exactly width characters loses its last one so that a NUL still fits; width must be
    // at least 1.
    size_t n = s.size() < width ? s.size() : width - 1;
    Bytes(s.data(), n);
    bytes_.insert(bytes_.end(), width - n, 0);
  }
  size_t Size() const { return bytes_.size(); }

  bool Save(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      return false;
    }
    bool ok = std::fwrite(bytes_.data(), 1, bytes_.size(), f) == bytes_.size();
    // fclose runs even after a short write, and its own flush can fail.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
  }

 private:
  std::vector<uint8_t> bytes_;
};
