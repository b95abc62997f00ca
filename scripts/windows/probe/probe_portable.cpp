// Built for Linux and for Windows from this one file, its output compared:
// type widths, number formatting and parsing, and the maths library on the
// angles the simulation feeds it. With a file argument it also writes every
// sinf/cosf/sin/cos result (and sin/cos of the float taken in double and
// rounded back), bit for bit, for a count of the differences.
#include <cfloat>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

uint64_t Fnv(uint64_t hash, const void* data, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  return hash;
}

struct Packed {
  char c;
  double d;
  short s;
  long l;
};

}  // namespace

int main(int argc, char** argv) {
  std::printf("sizeof long %zu, long long %zu, wchar_t %zu, long double %zu, size_t %zu\n",
              sizeof(long), sizeof(long long), sizeof(wchar_t), sizeof(long double),
              sizeof(size_t));
  std::printf("sizeof struct {char, double, short, long} %zu\n", sizeof(Packed));
  std::printf("RAND_MAX %d, FLT_EVAL_METHOD %d\n", RAND_MAX, int(FLT_EVAL_METHOD));
  std::printf("printf: %zu %lld %" PRId64 " %.17g %a %Lg %.3f\n", size_t(7), -1234567890123ll,
              int64_t(42), 0.1, 1.5, 1.0L / 3, 2.0005);
  std::printf("strtod(\"0.1\") bits %016" PRIx64 ", strtof(\"1e-40\") denormal %d\n",
              [] { double d = std::strtod("0.1", nullptr); uint64_t u; std::memcpy(&u, &d, 8); return u; }(),
              std::fpclassify(std::strtof("1e-40", nullptr)) == FP_SUBNORMAL);

  // Angles as the pins use them: degrees over a wide range, turned to radians in float.
  const int n = 400000;
  std::vector<float> inputs;
  for (int i = 0; i < n; ++i) inputs.push_back(float(-720.0f + 1440.0f * i / n) / 57.29578f);
  uint32_t state = 1;
  for (int i = 0; i < n; ++i) {
    state = state * 214013u + 2531011u;
    inputs.push_back((float(state >> 8) / float(1 << 24) - 0.5f) * 20.0f);
  }
  std::vector<float> sinf(inputs.size()), cosf(inputs.size()), sqrtf(inputs.size());
  std::vector<float> sinViaDouble(inputs.size()), cosViaDouble(inputs.size());
  std::vector<double> sind(inputs.size()), cosd(inputs.size());
  for (size_t i = 0; i < inputs.size(); ++i) {
    float x = inputs[i];
    sinf[i] = std::sin(x);
    cosf[i] = std::cos(x);
    sqrtf[i] = std::sqrt(std::fabs(x));
    sind[i] = std::sin(double(x));
    cosd[i] = std::cos(double(x));
    sinViaDouble[i] = float(sind[i]);
    cosViaDouble[i] = float(cosd[i]);
  }
  std::printf("hash sinf %016" PRIx64 "\n", Fnv(14695981039346656037ull, sinf.data(), sinf.size() * 4));
  std::printf("hash cosf %016" PRIx64 "\n", Fnv(14695981039346656037ull, cosf.data(), cosf.size() * 4));
  std::printf("hash sqrtf %016" PRIx64 "\n", Fnv(14695981039346656037ull, sqrtf.data(), sqrtf.size() * 4));
  std::printf("hash sin %016" PRIx64 "\n", Fnv(14695981039346656037ull, sind.data(), sind.size() * 8));
  std::printf("hash cos %016" PRIx64 "\n", Fnv(14695981039346656037ull, cosd.data(), cosd.size() * 8));
  if (argc > 1) {
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    std::fwrite(inputs.data(), 4, inputs.size(), out);
    std::fwrite(sinf.data(), 4, sinf.size(), out);
    std::fwrite(cosf.data(), 4, cosf.size(), out);
    std::fwrite(sind.data(), 8, sind.size(), out);
    std::fwrite(cosd.data(), 8, cosd.size(), out);
    std::fwrite(sinViaDouble.data(), 4, sinViaDouble.size(), out);
    std::fwrite(cosViaDouble.data(), 4, cosViaDouble.size(), out);
    std::fclose(out);
  }
  return 0;
}
