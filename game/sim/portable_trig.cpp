#include "game/sim/portable_trig.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// pi/2 in two parts: the first has 33 significant bits, so k times it is exact
// for any quadrant count a float angle below 2^20 gives.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;

// Taylor-like kernels on |r| <= pi/4 (fdlibm's double coefficients; far more
// than float needs, so the final rounding decides the result).
double SinKernel(double r) {
  const double z = r * r;
  const double p = -1.66666666666666324348e-01 +
                   z * (8.33333333332248946124e-03 +
                        z * (-1.98412698298579493134e-04 +
                             z * (2.75573137070700676789e-06 +
                                  z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10))));
  return r + r * z * p;
}

double CosKernel(double r) {
  const double z = r * r;
  const double p = 4.16666666666666019037e-02 +
                   z * (-1.38888888888741095749e-03 +
                        z * (2.48015872894767294178e-05 +
                             z * (-2.75573143513906633035e-07 +
                                  z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11))));
  return 1.0 - 0.5 * z + z * z * p;
}

struct Reduced {
  double r;      // the angle less quadrant times pi/2, in -pi/4 .. pi/4
  int quadrant;  // 0..3
};

// The quadrant count is rounded by converting to an integer, which every
// system does alike and inline (a library floor can cost more than the rest).
// Past 2^52 quarter turns (no angle a game makes) a float angle holds no
// fraction of a turn worth the name: the result is the same on every system
// (fmod is exact everywhere) but means nothing.
Reduced Reduce(float radians) {
  const double x = radians;
  const double turns = x * kTwoOverPi;
  if (std::fabs(turns) >= 4503599627370496.0) {
    double quadrant = std::fmod(turns, 4.0);
    if (quadrant < 0) quadrant += 4.0;
    return {0.0, static_cast<int>(quadrant)};
  }
  const auto k = static_cast<int64_t>(turns + (turns < 0 ? -0.5 : 0.5));
  const double kd = static_cast<double>(k);
  const double r = (x - kd * kHalfPiHigh) - kd * kHalfPiLow;
  return {r, static_cast<int>(k & 3)};
}

}  // namespace

float PortableSin(float radians) {
  if (!std::isfinite(radians)) return radians - radians;
  const Reduced a = Reduce(radians);
  switch (a.quadrant) {
    case 0: return static_cast<float>(SinKernel(a.r));
    case 1: return static_cast<float>(CosKernel(a.r));
    case 2: return static_cast<float>(-SinKernel(a.r));
    default: return static_cast<float>(-CosKernel(a.r));
  }
}

float PortableCos(float radians) {
  if (!std::isfinite(radians)) return radians - radians;
  const Reduced a = Reduce(radians);
  switch (a.quadrant) {
    case 0: return static_cast<float>(CosKernel(a.r));
    case 1: return static_cast<float>(-SinKernel(a.r));
    case 2: return static_cast<float>(-CosKernel(a.r));
    default: return static_cast<float>(SinKernel(a.r));
  }
}
