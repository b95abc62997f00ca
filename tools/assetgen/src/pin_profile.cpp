// The regulation ten-pin profile: 15 tall, widest 4.766 across at 4.5 up, neck
// 1.797 across at 10 up, head 2.547 across at 13.5 up, base 2.03 across.
#include <cmath>

#include "output.h"

namespace {

// (height above the base, diameter) control points, smoothed by a spline.
const float kControl[][2] = {
    {0.0f, 2.03f},   {0.5f, 2.75f},   {1.25f, 3.55f}, {2.25f, 4.22f},  {3.375f, 4.64f},
    {4.5f, 4.766f},  {5.625f, 4.62f}, {6.75f, 4.1f},  {7.75f, 3.32f},  {8.75f, 2.45f},
    {9.5f, 1.93f},   {10.0f, 1.797f}, {10.75f, 1.9f}, {11.75f, 2.26f}, {12.75f, 2.5f},
    {13.5f, 2.547f}, {14.1f, 2.36f},  {14.55f, 1.9f}, {14.85f, 1.2f},  {15.0f, 0.0f},
};
constexpr int kControlCount = sizeof(kControl) / sizeof(kControl[0]);

float CatmullRom(float p0, float p1, float p2, float p3, float t) {
  return 0.5f * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                 (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
}

}  // namespace

std::vector<std::pair<float, float>> PinProfile() {
  std::vector<std::pair<float, float>> profile;
  profile.emplace_back(0.0f, 0.0f);  // centre of the base
  for (int i = 0; i + 1 < kControlCount; ++i) {
    int i0 = i > 0 ? i - 1 : 0, i3 = i + 2 < kControlCount ? i + 2 : kControlCount - 1;
    int steps = i + 1 == kControlCount - 1 ? 4 : 3;
    for (int s = 0; s < steps; ++s) {
      float t = static_cast<float>(s) / steps;
      float h = CatmullRom(kControl[i0][0], kControl[i][0], kControl[i + 1][0], kControl[i3][0], t);
      float d = CatmullRom(kControl[i0][1], kControl[i][1], kControl[i + 1][1], kControl[i3][1], t);
      profile.emplace_back(std::max(d / 2, 0.0f), h);
    }
  }
  // Round the crown: the last stretch as a quarter ellipse.
  profile.pop_back();
  float r0 = profile.back().first, h0 = profile.back().second;
  for (int s = 1; s <= 5; ++s) {
    float a = s * (kPi / 2) / 5;
    profile.emplace_back(r0 * std::cos(a), h0 + (15.0f - h0) * std::sin(a));
  }
  profile.back().first = 0;
  return profile;
}

float PinHeightToV(float height) {
  auto profile = PinProfile();
  float total = 0, at = 0;
  for (size_t i = 1; i < profile.size(); ++i) {
    float dr = profile[i].first - profile[i - 1].first;
    float dh = profile[i].second - profile[i - 1].second;
    float len = std::sqrt(dr * dr + dh * dh);
    if (profile[i].second <= height)
      at += len;
    else if (profile[i - 1].second < height)
      at += len * (height - profile[i - 1].second) / dh;
    total += len;
  }
  return 1 - at / total;
}
