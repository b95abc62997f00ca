// An OSMesa rendering context of a given size, current on the calling thread:
// the same GL code the game runs, drawn into memory. For tests and tools; a
// binary using it links qv_gl_headless, never libGL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HeadlessGl {
 public:
  // Creates an RGBA context with 16-bit depth and an 8-bit stencil, and makes
  // it current.
  HeadlessGl(int width, int height);
  ~HeadlessGl();
  HeadlessGl(const HeadlessGl&) = delete;
  HeadlessGl& operator=(const HeadlessGl&) = delete;

  bool ok() const { return context_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The picture after glFinish: RGBA rows, bottom row first.
  const std::vector<uint8_t>& Pixels();

  // RGB of the pixel at (x, y), y counted from the bottom.
  void PixelAt(int x, int y, uint8_t rgb[3]);

  // Writes the picture as a PNG (top row first, as viewers expect).
  bool WritePng(const std::string& path);

 private:
  void* context_ = nullptr;
  int width_;
  int height_;
  std::vector<uint8_t> buffer_;
};
