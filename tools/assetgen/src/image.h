// A floating-point RGB picture, top row first, with the painting helpers the
// textures are made from, and its 24-bit BMP writer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vec3.h"

using Rgb = Vec3;  // red, green, blue in 0..1

inline Rgb Hex(uint32_t rgb) {
  return V(((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f);
}
inline Rgb Mix(Rgb a, Rgb b, float t) { return Lerp(a, b, t); }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float SmoothStep(float a, float b, float x) {
  float t = Clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}

class Image {
 public:
  Image(int width, int height, Rgb fill = V(0, 0, 0));
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Rgb& At(int x, int y) const { return pixels_[y * width_ + x]; }
  // Wrapped access, for seamless tiles.
  Rgb& Wrap(int x, int y);

  void Blend(int x, int y, Rgb colour, float alpha);
  // Every pixel from fn(x, y) at its centre (x + 0.5, y + 0.5).
  void Paint(const std::function<Rgb(float, float)>& fn);
  void Map(const std::function<Rgb(Rgb, float, float)>& fn);

  // Paints an anti-aliased shape given by its signed distance in pixels
  // (negative inside) over the box [x0, x1) x [y0, y1), wrapping around the
  // edges when `wrap` is set.
  void Shape(float x0, float y0, float x1, float y1, Rgb colour, float alpha,
             const std::function<float(float, float)>& distance, bool wrap = false);
  void Disc(float cx, float cy, float r, Rgb colour, float alpha = 1, bool wrap = false);
  void Ring(float cx, float cy, float r, float width, Rgb colour, float alpha = 1);
  void Box(float x0, float y0, float x1, float y1, Rgb colour, float alpha = 1, float corner = 0);
  void Line(float ax, float ay, float bx, float by, float width, Rgb colour, float alpha = 1,
            bool wrap = false);
  // A filled polygon (even-odd), anti-aliased by 4x4 supersampling.
  void Polygon(const std::vector<std::pair<float, float>>& points, Rgb colour, float alpha = 1);

  bool WriteBmp(const std::string& path) const;

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

// Deterministic value noise in [0, 1], periodic in x and y with the given
// periods (in lattice cells), from a seed.
float Noise(float x, float y, int periodX, int periodY, uint32_t seed);
// Sum of octaves of Noise, each twice the frequency; result in about [0, 1].
float Fbm(float x, float y, int periodX, int periodY, uint32_t seed, int octaves);
// Value noise over space in [0, 1] (for patterns painted by direction on a
// sphere, which no flat period can wrap without a seam or a pinch), and its
// octave sum.
float Noise3(Vec3 p, uint32_t seed);
float Fbm3(Vec3 p, uint32_t seed, int octaves);
// A hash of integers in [0, 1).
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);
