// The ball's picture is a cube map, so no part of the ball squeezes a whole
// row of texels into a point: a 512 x 256 picture of 4 x 2 cells, 128 pixels
// square. Cells 0 to 5 hold the faces +x, -x, +y, -y, +z, -z, each painted
// by direction over its middle 120 pixels plus a 4-pixel margin that carries
// on into the neighbouring faces (so filtering at a face edge finds the same
// colours); cell 6 is the dark inside of the finger holes.
#pragma once

#include "vec3.h"

constexpr int kBallAtlasWidth = 512, kBallAtlasHeight = 256, kBallCell = 128;
constexpr float kBallFaceHalf = 60;  // pixels from a cell's centre to its face edge
constexpr int kBallHoleCell = 6;

// Face f's outward normal and the directions of its picture's s and v.
inline void BallFaceAxes(int f, Vec3& normal, Vec3& sAxis, Vec3& vAxis) {
  static const Vec3 n[6] = {V(1, 0, 0), V(-1, 0, 0), V(0, 1, 0), V(0, -1, 0), V(0, 0, 1), V(0, 0, -1)};
  static const Vec3 s[6] = {V(0, 0, -1), V(0, 0, 1), V(1, 0, 0), V(1, 0, 0), V(1, 0, 0), V(-1, 0, 0)};
  static const Vec3 v[6] = {V(0, -1, 0), V(0, -1, 0), V(0, 0, 1), V(0, 0, -1), V(0, -1, 0), V(0, -1, 0)};
  normal = n[f];
  sAxis = s[f];
  vAxis = v[f];
}

// Picture coordinates (s, and v from the top) of the point a, b in -1..1 of
// face f, or of a cell's centre for a = b = 0.
inline void BallAtlasUv(int cell, float a, float b, float& s, float& v) {
  const float cx = (cell % 4) * kBallCell + kBallCell / 2.0f;
  const float cy = (cell / 4) * kBallCell + kBallCell / 2.0f;
  s = (cx + a * kBallFaceHalf) / kBallAtlasWidth;
  v = (cy + b * kBallFaceHalf) / kBallAtlasHeight;
}
