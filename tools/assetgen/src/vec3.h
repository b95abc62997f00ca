// Small 3D vector arithmetic for building meshes.
#pragma once

#include <cmath>

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// Shorthand for a literal point; Normalize uses it for its fallback direction.
inline Vec3 V(float x, float y, float z) { return Vec3{x, y, z}; }
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 operator*(float k, Vec3 a) { return a * k; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right-handed: V(1,0,0) crossed with V(0,1,0) gives (0,0,1). Swapping the arguments flips the
// sign, and parallel inputs give zero.
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalize(Vec3 a) {
  float len = Length(a);
  // A zero vector has no direction, so +y is returned instead of dividing by zero.
  return len > 0 ? a * (1.0f / len) : V(0, 1, 0);
}
// t is not clamped, so values outside 0..1 extrapolate beyond a or b.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Rotations by an angle in radians, as the game's own transforms turn points.
inline Vec3 RotateY(Vec3 p, float a) {
  // A quarter turn takes +z to +x and +x to -z.
  float c = std::cos(a), s = std::sin(a);
  return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}
inline Vec3 RotateX(Vec3 p, float a) {
  // A quarter turn takes +y to +z.
  float c = std::cos(a), s = std::sin(a);
  return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}
inline Vec3 RotateZ(Vec3 p, float a) {
  // A quarter turn takes +x to +y.
  float c = std::cos(a), s = std::sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

constexpr float kPi = 3.14159265358979f;
