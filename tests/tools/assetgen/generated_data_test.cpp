// The generated data folder: every file the game reads is there and well
// formed, every texture a model names exists, models have the sizes the
// simulation assumes, every triangle faces the way its normals say (back faces
// are culled), and the generator writes the same bytes every time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/assets/asset_catalogue.h"
#include "game/assets/outline_text.h"
#include "game/assets/textures.h"
#include "game/sim/sound_cue.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = QUORVEX_DATA_DIR;

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
float F32(const std::vector<uint8_t>& b, size_t at) {
  uint32_t v = U32(b, at);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

// Just enough of an MS3D reader for the checks: positions, triangles with
// their normals, and material texture names. Bounds-checked throughout.
struct Ms3d {
  struct Tri {
    uint16_t v[3];
    float n[3][3];
  };
  std::vector<std::array<float, 3>> vertices;
  std::vector<Tri> triangles;
  std::vector<std::string> textures;
  bool ok = false;
};

Ms3d ReadMs3d(const fs::path& path) {
  Ms3d m;
  std::vector<uint8_t> b = ReadFile(path);
  size_t at = 14;
  auto need = [&](size_t n) { return at + n <= b.size(); };
  if (b.size() < 16 || std::memcmp(b.data(), "MS3D000000", 10) != 0 || U32(b, 10) != 4) return m;
  uint16_t nv = U16(b, at);
  at += 2;
  if (!need(nv * 15u)) return m;
  for (int i = 0; i < nv; ++i, at += 15)
    m.vertices.push_back({F32(b, at + 1), F32(b, at + 5), F32(b, at + 9)});
  if (!need(2)) return m;
  uint16_t nt = U16(b, at);
  at += 2;
  if (!need(nt * 70u)) return m;
  for (int i = 0; i < nt; ++i, at += 70) {
    Ms3d::Tri t;
    for (int k = 0; k < 3; ++k) {
      t.v[k] = U16(b, at + 2 + 2 * k);
      for (int c = 0; c < 3; ++c) t.n[k][c] = F32(b, at + 8 + 12 * k + 4 * c);
    }
    m.triangles.push_back(t);
  }
  if (!need(2)) return m;
  uint16_t ng = U16(b, at);
  at += 2;
  for (int g = 0; g < ng; ++g) {
    if (!need(35)) return m;
    uint16_t n = U16(b, at + 33);
    at += 35 + 2u * n + 1;
  }
  if (!need(2)) return m;
  uint16_t nm = U16(b, at);
  at += 2;
  if (!need(nm * 361u)) return m;
  for (int i = 0; i < nm; ++i, at += 361) {
    const char* name = reinterpret_cast<const char*>(&b[at + 105]);
    m.textures.emplace_back(name, strnlen(name, 128));
  }
  m.ok = true;
  return m;
}

// Every file the game reads from data/, as the game itself names them (the
// generator makes ten balls), and config's two icons.
std::vector<std::string> CatalogueFiles() {
  std::vector<std::string> files;
  auto add = [&](const std::string& path) {
    files.push_back(path.rfind("data/", 0) == 0 ? path.substr(5) : path);
  };
  for (const std::string& file : CatalogueModelFiles()) add(file);
  for (int r = 0; r < kCatalogueRowCount; ++r) {
    const CatalogueRow& row = kCatalogue[r];
    for (int i = 0; i < (row.ballProbe ? 10 : row.count); ++i)
      if (!CatalogueTexture(row, i).empty()) add(CatalogueTexture(row, i));
  }
  for (const char* file : kTextTextureFiles) add(file);
  for (int cue = 0; cue < kCueCount; ++cue) add(CueFileName(static_cast<Cue>(cue)));
  add(outlineFontFile);
  add("configicon32.bmp");
  add("configicon16.bmp");
  return files;
}

std::vector<fs::path> FilesWithExtension(const fs::path& dir, const std::string& ext) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

bool PowerOfTwo(int32_t v) { return v > 0 && (v & (v - 1)) == 0; }

// Empty when the picture is one the game's texture path takes as it is: a
// 24-bit bottom-up BMP with the 40-byte header and power-of-two sides.
std::string BmpProblem(const fs::path& path) {
  std::vector<uint8_t> b = ReadFile(path);
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return "not a BMP";
  if (U32(b, 14) != 40) return "info header is not 40 bytes";
  int32_t w = static_cast<int32_t>(U32(b, 18)), h = static_cast<int32_t>(U32(b, 22));
  if (h <= 0) return "not bottom-up";
  if (U16(b, 28) != 24 || U32(b, 30) != 0) return "not uncompressed 24-bit";
  if (!PowerOfTwo(w) || !PowerOfTwo(h)) return "sides not powers of two";
  size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
  if (b.size() < U32(b, 10) + row * h) return "pixel data cut short";
  return "";
}

}  // namespace

TEST(GeneratedData, EveryCatalogueFileExists) {
  for (const std::string& f : CatalogueFiles()) {
    fs::path p = fs::path(kData) / f;
    ASSERT_TRUE(fs::exists(p)) << f;
    EXPECT_GT(fs::file_size(p), 0u) << f;
  }
}

TEST(GeneratedData, EveryPictureSuitsTheTexturePath) {
  std::vector<fs::path> bmps = FilesWithExtension(kData, ".bmp");
  ASSERT_FALSE(bmps.empty());
  for (const fs::path& p : bmps) EXPECT_EQ(BmpProblem(p), "") << p;
}

TEST(GeneratedData, EveryModelTextureExists) {
  for (const fs::path& p : FilesWithExtension(kData, ".ms3d")) {
    Ms3d m = ReadMs3d(p);
    ASSERT_TRUE(m.ok) << p;
    for (const std::string& t : m.textures) {
      if (t.empty()) continue;
      EXPECT_TRUE(fs::exists(fs::path(kData) / t)) << p << " names " << t;
    }
  }
}

// A triangle wound against its own normals is culled from the side it should
// be seen from.
TEST(GeneratedData, TrianglesFaceTheirNormals) {
  for (const fs::path& p : FilesWithExtension(kData, ".ms3d")) {
    Ms3d m = ReadMs3d(p);
    ASSERT_TRUE(m.ok) << p;
    int wrong = 0;
    for (const Ms3d::Tri& t : m.triangles) {
      ASSERT_LT(std::max({t.v[0], t.v[1], t.v[2]}), m.vertices.size()) << p;
      const auto &a = m.vertices[t.v[0]], &b = m.vertices[t.v[1]], &c = m.vertices[t.v[2]];
      float u[3], v[3], n[3];
      for (int k = 0; k < 3; ++k) {
        u[k] = b[k] - a[k];
        v[k] = c[k] - a[k];
        n[k] = t.n[0][k] + t.n[1][k] + t.n[2][k];
      }
      float face[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                       u[0] * v[1] - u[1] * v[0]};
      if (face[0] * n[0] + face[1] * n[1] + face[2] * n[2] <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << p;
  }
}

TEST(GeneratedData, ModelsHaveTheGameDimensions) {
  struct Expect {
    const char* file;
    float lo[3], hi[3];
    float tolerance;
  };
  const Expect table[] = {
      // A regulation pin, 15 tall about its centre, 4.766 at its widest.
      {"Pin.ms3d", {-2.383f, -7.5f, -2.383f}, {2.383f, 7.5f, 2.383f}, 0.03f},
      {"PinShadow.ms3d", {-2.383f, -7.5f, -2.383f}, {2.383f, 7.5f, 2.383f}, 0.1f},
      {"PinFar.ms3d", {-2.383f, -7.5f, -2.383f}, {2.383f, 7.5f, 2.383f}, 0.1f},
      {"PinShadowFar.ms3d", {-2.383f, -7.5f, -2.383f}, {2.383f, 7.5f, 2.383f}, 0.2f},
      // 2 tall, its tip 0.9 up and 0.9 left of the cursor point once turned.
      {"MousePin.ms3d", {-0.318f, -0.727f, -0.318f}, {0.318f, 1.273f, 0.318f}, 0.02f},
      // Radius 4 about the origin; the finger holes stay inside.
      {"Ball.ms3d", {-4, -4, -4}, {4, 4, 4}, 0.02f},
      {"BallShadow.ms3d", {-3.6f, 0.1f, -3.6f}, {3.6f, 0.1f, 3.6f}, 0.05f},
      {"Oil0.ms3d", {0, 0, 0}, {1, 0, 1}, 0},
      {"Oil9.ms3d", {0, 0, 0}, {1, 0, 1}, 0},
      {"PickBall.ms3d", {-8, -8, 0}, {8, 8, 0}, 0},
      {"Monitor_screen.ms3d", {0, -120, 0}, {1024, 0, 0}, 0},
      {"MonitorNumber0.ms3d", {0, -28, 0}, {28, 0, 0}, 0},
      // One lane unit, from the back of the pit to behind the stance: the
      // player's lane at x 0 and its partner at 66, each out to the middle
      // of the 6-inch capping beside it (units repeat every 132).
      {"Lane.ms3d", {-33, -12, -57.5f}, {99, 48, 1111}, 0.01f},
      {"Ceiling.ms3d", {-33, 47, 4}, {99, 110, 1111}, 0.01f},
      // The walls stand at the hall's outer cappings (the right one drawn at
      // +396, the left at -264).
      {"RightWall.ms3d", {-33, 0, -60}, {-33, 110, 1111}, 0.01f},
      {"LeftWall.ms3d", {99, 0, -60}, {99, 110, 1111}, 0.01f},
      // The rack a neighbouring unit's first deck stands: its spots' 18 each
      // side and 24 deep, plus a five-sided pin's half width (2.24 across,
      // 1.91 and 2.36 along), 15 tall.
      {"StandingRack.ms3d", {-20.24f, 0, -25.91f}, {20.24f, 15, 2.36f}, 0.01f},
      {"BallReturn.ms3d", {27.5f, 0, 768}, {41.5f, 20, 926}, 0.01f},
      {"Sweeper.ms3d", {-29, 0, 0}, {29, 36, 2.5f}, 0.01f},
      // 2 wide where it leaves the ball, 5.2 at the far end: the game
      // stretches it along z only, and the far end is 300 and more away.
      {"AimArrow.ms3d", {-2.6f, 0.5f, -1}, {2.6f, 0.5f, 0}, 0.01f},
      {"Power_Sides.ms3d", {-2.7f, 0.5f, -1}, {2.7f, 0.5f, 0}, 0.01f},
      {"Power_Meter.ms3d", {-1.8f, 0.5f, -1}, {1.8f, 0.5f, 0}, 0.01f},
      // Arm parts reach from their joint down -y by the segment length.
      {"HandInBall_uparm.ms3d", {-2.15f, -10.85f, -2.15f}, {2.15f, 1.25f, 2.15f}, 0.1f},
      {"HandInBall_forearm.ms3d", {-1.6f, -8.65f, -1.6f}, {1.6f, 0.6f, 1.6f}, 0.1f},
  };
  for (const Expect& e : table) {
    Ms3d m = ReadMs3d(fs::path(kData) / e.file);
    ASSERT_TRUE(m.ok) << e.file;
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (const auto& v : m.vertices)
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], v[k]);
        hi[k] = std::max(hi[k], v[k]);
      }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(lo[k], e.lo[k], e.tolerance + 1e-4f) << e.file << " axis " << k;
      EXPECT_NEAR(hi[k], e.hi[k], e.tolerance + 1e-4f) << e.file << " axis " << k;
    }
  }
}

namespace {

using Point = std::array<float, 3>;

Point Along(const Point& p, const Point& d, float t) {
  return {p[0] + d[0] * t, p[1] + d[1] * t, p[2] + d[2] * t};
}
Point Minus(const Point& a, const Point& b) { return Along(a, b, -1); }
float DotOf(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point CrossOf(const Point& a, const Point& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float Length(const Point& p) { return std::sqrt(DotOf(p, p)); }

// Distance along the ray to the triangle, or -1 when the ray misses it.
float RayHits(const Point& from, const Point& dir, const Point& a, const Point& b, const Point& c) {
  const Point e1 = Minus(b, a), e2 = Minus(c, a), p = CrossOf(dir, e2);
  const float det = DotOf(e1, p);
  if (std::fabs(det) < 1e-9f) return -1;
  const Point s = Minus(from, a), q = CrossOf(s, e1);
  const float u = DotOf(s, p) / det, v = DotOf(dir, q) / det;
  if (u < 0 || v < 0 || u + v > 1) return -1;
  return DotOf(e2, q) / det;
}

}  // namespace

// Looking straight into each finger hole, anywhere inside its rim, one sees its
// floor: no piece of the ball's skin is left across the opening.
TEST(GeneratedData, TheBallsFingerHolesAreOpen) {
  const Ms3d m = ReadMs3d(fs::path(kData) / "Ball.ms3d");
  ASSERT_TRUE(m.ok);
  // A hole's floor: a triangle deep inside the ball, its normal the hole's axis.
  std::vector<Point> axes;
  std::vector<float> radii;
  for (const Ms3d::Tri& t : m.triangles) {
    const Point& a = m.vertices[t.v[0]];
    if (Length(a) > 3.2f) continue;
    const Point axis = {t.n[0][0], t.n[0][1], t.n[0][2]};
    size_t h = 0;
    while (h < axes.size() && DotOf(axes[h], axis) < 0.999f) ++h;
    if (h == axes.size()) {
      axes.push_back(axis);
      radii.push_back(0);
    }
    for (uint16_t v : t.v) {
      const Point& p = m.vertices[v];
      const Point off = Along(p, axes[h], -DotOf(p, axes[h]));
      radii[h] = std::max(radii[h], Length(off));
    }
  }
  ASSERT_EQ(axes.size(), 3u) << "two finger holes and a thumb hole";
  for (size_t h = 0; h < axes.size(); ++h) {
    const Point& axis = axes[h];
    const Point side = std::fabs(axis[1]) < 0.9f ? Point{0, 1, 0} : Point{1, 0, 0};
    Point u = Along(side, axis, -DotOf(side, axis));
    const float lu = Length(u);
    for (float& c : u) c /= lu;
    const Point w = CrossOf(axis, u);
    for (int k = 0; k < 9; ++k) {
      const float angle = 0.785f * k, reach = k == 0 ? 0 : 0.6f * radii[h];
      Point from = Along(Along(axis, axis, 5), u, reach * std::cos(angle));
      from = Along(from, w, reach * std::sin(angle));
      const Point dir = {-axis[0], -axis[1], -axis[2]};
      float nearest = 1e9f;
      for (const Ms3d::Tri& t : m.triangles) {
        const auto& corner = m.vertices;
        const float d = RayHits(from, dir, corner[t.v[0]], corner[t.v[1]], corner[t.v[2]]);
        if (d > 0) nearest = std::min(nearest, d);
      }
      EXPECT_LT(Length(Along(from, dir, nearest)), 3.2f)
          << "hole " << h << ", ray " << k << " meets the skin";
    }
  }
}

TEST(GeneratedData, SoundsArePcmCues) {
  struct Expect {
    const char* file;
    double minSeconds, maxSeconds;
  };
  const Expect table[] = {{"strike.wav", 1, 3},           {"ballreturn.wav", 1, 3.6},
                          {"step.wav", 0.1, 0.6},         {"hittrigger.wav", 0.3, 1.5},
                          {"rolling.wav", 2.5, 6},        {"gutter.wav", 1, 6},
                          {"pinsweeperback.wav", 0.5, 2}, {"pinsweeperout.wav", 0.5, 2}};
  for (const Expect& e : table) {
    std::vector<uint8_t> b = ReadFile(fs::path(kData) / "sounds" / e.file);
    ASSERT_GE(b.size(), 44u) << e.file;
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0) << e.file;
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0) << e.file;
    EXPECT_EQ(U16(b, 20), 1) << e.file << " is not PCM";
    EXPECT_EQ(U16(b, 34), 16) << e.file;
    ASSERT_EQ(std::memcmp(b.data() + 36, "data", 4), 0) << e.file;
    uint32_t bytes = U32(b, 40);
    EXPECT_EQ(bytes + 44, b.size()) << e.file;
    double seconds = bytes / static_cast<double>(U32(b, 28));
    EXPECT_GE(seconds, e.minSeconds) << e.file;
    EXPECT_LE(seconds, e.maxSeconds) << e.file;
    // Not silent, and not clipped flat.
    int peak = 0;
    for (size_t i = 44; i + 1 < b.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<int16_t>(U16(b, i))));
    EXPECT_GT(peak, 8000) << e.file;
    EXPECT_LT(peak, 32767) << e.file;
  }
}

TEST(GeneratedData, TwoRunsWriteTheSameBytes) {
  TempFolder scratch;
  const fs::path base = scratch.path();
  const fs::path one = base / "one", two = base / "two";
  for (const fs::path& dir : {one, two}) {
    std::string command = std::string("\"") + ASSETGEN_PATH + "\" \"" + dir.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(one))
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), one));
  std::sort(files.begin(), files.end());
  size_t countTwo = 0;
  for (const auto& e : fs::recursive_directory_iterator(two))
    if (e.is_regular_file()) ++countTwo;
  EXPECT_EQ(files.size(), countTwo);
  EXPECT_GT(files.size(), 100u);
  for (const fs::path& f : files) EXPECT_TRUE(ReadFile(one / f) == ReadFile(two / f)) << f;
}

// The game's own start-up check over the build folder finds every file usable.
TEST(GeneratedData, QuorvexCheckPasses) {
  std::string command = std::string("\"") + QUORVEX_CHECK_PATH + "\" \"" +
                        fs::path(kData).parent_path().string() + "\" > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
}
