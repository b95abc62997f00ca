// Painting in world inches onto a picture that covers a rectangle of the lane
// (x across, z along; the picture's top row is the far end, z0).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "image.h"
#include "output.h"

struct LaneCanvas {
  Image& image;
  float x0, x1, z0, z1;

  float Px(float x) const { return (x - x0) / (x1 - x0) * image.Width(); }
  float Py(float z) const { return (z - z0) / (z1 - z0) * image.Height(); }

  void Polygon(const std::vector<std::pair<float, float>>& inches, Rgb colour, float alpha) {
    std::vector<std::pair<float, float>> px;
    for (auto& p : inches) px.emplace_back(Px(p.first), Py(p.second));
    image.Polygon(px, colour, alpha);
  }
  void Circle(float x, float z, float r, Rgb colour, float alpha) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 24; ++i) {
      float a = i * 2 * kPi / 24;
      pts.emplace_back(x + r * std::cos(a), z + r * std::sin(a));
    }
    Polygon(pts, colour, alpha);
  }
};

// A pin's outline standing with its base centre at (cx, baseY), in pixels.
inline void PinSilhouette(Image& img, float cx, float baseY, float height, Rgb colour,
                          float alpha) {
  std::vector<std::pair<float, float>> pts;
  auto profile = PinProfile();
  float k = height / 15;
  for (auto& p : profile) pts.emplace_back(cx + p.first * k, baseY - p.second * k);
  for (auto it = profile.rbegin(); it != profile.rend(); ++it)
    pts.emplace_back(cx - it->first * k, baseY - it->second * k);
  img.Polygon(pts, colour, alpha);
}
