#include "game/sim/portable_trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One float ulp at the true value's size: the kernels are exact enough that
// only the final rounding can miss, and by at most this.
double Ulp(double value) {
  const float f = static_cast<float>(std::fabs(value));
  return std::nextafter(f, std::numeric_limits<float>::infinity()) - f;
}

TEST(PortableTrig, WithinAnUlpOfTheTrueValueOverEveryAngleAGameMakes) {
  // Tilts of -90..90 degrees and lean directions many turns either way, in
  // the game's own degree-to-radian step, plus a fine sweep of radians.
  int checked = 0;
  for (float degrees = -7200; degrees <= 7200; degrees += 0.37f) {
    const float radians = degrees / 57.3f;
    const double sine = std::sin(static_cast<double>(radians));
    const double cosine = std::cos(static_cast<double>(radians));
    ASSERT_LE(std::fabs(PortableSin(radians) - sine), Ulp(sine) + 1e-45) << radians;
    ASSERT_LE(std::fabs(PortableCos(radians) - cosine), Ulp(cosine) + 1e-45) << radians;
    ++checked;
  }
  EXPECT_GT(checked, 38000);
}

TEST(PortableTrig, ZeroIsExactAndSineIsOddCosineEven) {
  EXPECT_EQ(PortableSin(0), 0.0f);
  EXPECT_EQ(PortableCos(0), 1.0f);
  for (float x : {0.1f, 0.7853982f, 1.5f, 3.14159f, 10.0f, 123.456f}) {
    EXPECT_EQ(PortableSin(-x), -PortableSin(x)) << x;
    EXPECT_EQ(PortableCos(-x), PortableCos(x)) << x;
  }
}

TEST(PortableTrig, NonFiniteAnglesGiveNotANumber) {
  for (float x : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_TRUE(std::isnan(PortableSin(x))) << x;
    EXPECT_TRUE(std::isnan(PortableCos(x))) << x;
  }
}

}  // namespace
