/*
 * Paints a floating-point RGB raster in memory, computes value noise, and encodes the raster as a
 * 24-bit BMP. Disc, Ring, Box and Line each reduce to a signed distance function handed to Shape,
 * which turns distance into edge coverage; Polygon counts samples instead and goes through Blend.
 * Shapes mix over what is already there, so the order of calls decides what ends up on top.
 * Channels are clamped to 0..1 only when WriteBmp turns them into bytes. The noise functions rest
 * on Hash01 and keep no state, so equal arguments give equal results.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

#include "binary_out.h"

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// The % operator keeps the sign of its left side, so a negative remainder needs one more period:
// with width 64, x = -1 stays -1 and then becomes 63.
Rgb& Image::Wrap(int x, int y) {
  x %= width_;
  y %= height_;
  if (x < 0) x += width_;
  if (y < 0) y += height_;
  return At(x, y);
}

void Image::Blend(int x, int y, Rgb colour, float alpha) {
  // At does no bounds check, so pixels off the picture must be dropped here.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Rgb& p = At(x, y);
  p = Mix(p, colour, Clamp01(alpha));
}

void Image::Paint(const std::function<Rgb(float, float)>& fn) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) At(x, y) = fn(x + 0.5f, y + 0.5f);
}

// Works in place: each pixel is replaced before the next is read, so an fn that looks at its
// neighbours through the image would see a mix of old and new values.
void Image::Map(const std::function<Rgb(Rgb, float, float)>& fn) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) At(x, y) = fn(At(x, y), x + 0.5f, y + 0.5f);
}

void Image::Shape(float x0, float y0, float x1, float y1, Rgb colour, float alpha,
                  const std::function<float(float, float)>& distance, bool wrap) {
  // One pixel of margin on each side, because the soft edge reaches half a pixel beyond the
  // outline.
  int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
  int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
  // Without wrapping, the box must be cut to the picture before At is used. With wrapping it stays
  // whole, and a box wider than the picture mixes some pixels more than once.
  if (!wrap) {
    ix0 = std::max(ix0, 0);
    iy0 = std::max(iy0, 0);
    ix1 = std::min(ix1, width_);
    iy1 = std::min(iy1, height_);
  }
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      float d = distance(x + 0.5f, y + 0.5f);
      // Coverage falls from 1 to 0 across one pixel centred on the outline: d = -0.5 gives 1, d =
      // 0 gives 0.5, d = 0.2 gives 0.3.
      float cover = Clamp01(0.5f - d);
      if (cover <= 0) continue;
      Rgb& p = wrap ? Wrap(x, y) : At(x, y);
      p = Mix(p, colour, cover * alpha);
    }
}

void Image::Disc(float cx, float cy, float r, Rgb colour, float alpha, bool wrap) {
  Shape(
      cx - r, cy - r, cx + r, cy + r, colour, alpha,
      [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, wrap);
}

// The band is centred on r: r = 10 and width = 4 cover radii 8 to 12.
void Image::Ring(float cx, float cy, float r, float width, Rgb colour, float alpha) {
  float outer = r + width / 2;
  Shape(cx - outer, cy - outer, cx + outer, cy + outer, colour, alpha,
        [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; });
}

void Image::Box(float x0, float y0, float x1, float y1, Rgb colour, float alpha, float corner) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // The half extents shrink by the corner radius, and the distance is then reduced by the same
  // radius, which rounds the corners without growing the box. For x 0..10 and corner 2, hx is 3;
  // at x = 9 on the middle row dx is 1, so the distance is 1 - 2 = -1, one pixel inside.
  float hx = (x1 - x0) / 2 - corner, hy = (y1 - y0) / 2 - corner;
  Shape(x0, y0, x1, y1, colour, alpha, [=](float x, float y) {
    float dx = std::fabs(x - cx) - hx, dy = std::fabs(y - cy) - hy;
    float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return outside + std::min(std::max(dx, dy), 0.0f) - corner;
  });
}

void Image::Line(float ax, float ay, float bx, float by, float width, Rgb colour, float alpha,
                 bool wrap) {
  float h = width / 2;
  Shape(
      std::min(ax, bx) - h, std::min(ay, by) - h, std::max(ax, bx) + h, std::max(ay, by) + h,
      colour, alpha,
      [=](float x, float y) {
        float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        float len2 = dx * dx + dy * dy;
        // t is the nearest point along the segment. Clamping it gives round ends, and equal end
        // points leave t at 0, which paints a disc.
        float t = len2 > 0 ? Clamp01((px * dx + py * dy) / len2) : 0;
        return std::hypot(px - dx * t, py - dy * t) - h;
      },
      wrap);
}

void Image::Polygon(const std::vector<std::pair<float, float>>& pts, Rgb colour, float alpha) {
  float minY = 1e9f, maxY = -1e9f;
  for (auto& p : pts) {
    minY = std::min(minY, p.second);
    maxY = std::max(maxY, p.second);
  }
  // 4 x 4 samples a pixel, even-odd rule: for each sample row, the sorted
  // crossings of the outline decide which samples lie inside.
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(maxY)) + 1);
  std::vector<int> hits(width_);
  std::vector<float> xs;
  for (int y = y0; y < y1; ++y) {
    std::fill(hits.begin(), hits.end(), 0);
    int lo = width_, hi = -1;
    for (int sy = 0; sy < 4; ++sy) {
      const float yy = y + (sy + 0.5f) / 4;
      xs.clear();
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        float xi = pts[i].first, yi = pts[i].second, xj = pts[j].first, yj = pts[j].second;
        // The half-open test counts a vertex lying on the sample row once, keeping the crossings
        // paired, and it skips horizontal edges, so yj - yi is never 0 here.
        if ((yi > yy) != (yj > yy)) xs.push_back((xj - xi) * (yy - yi) / (yj - yi) + xi);
      }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        // Samples at x + (sx + 0.5) / 4 inside [xs[k], xs[k + 1]).
        int first = static_cast<int>(std::ceil(xs[k] * 4 - 0.5f));
        int last = static_cast<int>(std::ceil(xs[k + 1] * 4 - 0.5f)) - 1;
        first = std::max(first, 0);
        last = std::min(last, width_ * 4 - 1);
        for (int sample = first; sample <= last; ++sample) ++hits[sample / 4];
        if (first <= last) {
          lo = std::min(lo, first / 4);
          hi = std::max(hi, last / 4);
        }
      }
    }
    for (int x = lo; x <= hi; ++x)
      if (hits[x]) Blend(x, y, colour, alpha * hits[x] / 16.0f);
  }
}

bool Image::WriteBmp(const std::string& path) const {
  // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16.
  const int rowBytes = (width_ * 3 + 3) & ~3;
  const uint32_t imageBytes = static_cast<uint32_t>(rowBytes) * height_;
  BinaryOut out;
  out.Bytes("BM", 2);
  out.U32(14 + 40 + imageBytes);
  out.U32(0);
  out.U32(14 + 40);
  out.U32(40);
  out.I32(width_);
  out.I32(height_);  // positive: bottom row first
  out.U16(1);
  out.U16(24);
  out.U32(0);
  out.U32(imageBytes);
  out.I32(2835);
  out.I32(2835);
  out.U32(0);
  out.U32(0);
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Rgb& p = At(x, y);
      // BMP stores blue first, so the channels go out in reverse.
      out.U8(byte(p.z));
      out.U8(byte(p.y));
      out.U8(byte(p.x));
    }
    for (int pad = width_ * 3; pad < rowBytes; ++pad) out.U8(0);
  }
  return out.Save(path);
}

float Hash01(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Keeping 24 bits lets the integer fit a float exactly, so the largest result stays below 1; all
  // 32 bits could round up to 1.
  return (h >> 8) * (1.0f / 16777216.0f);
}

float Noise(float x, float y, int periodX, int periodY, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  float tx = x - fx, ty = y - fy;
  // Smoothed weights have zero slope at the lattice lines, which hides creases between cells.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto cell = [&](int ix, int iy) {
    // The second % brings negative cells into range: with period 4, cell -1 becomes 3. A period of
    // 0 or less turns wrapping off on that axis.
    if (periodX > 0) ix = ((ix % periodX) + periodX) % periodX;
    if (periodY > 0) iy = ((iy % periodY) + periodY) % periodY;
    return Hash01(static_cast<uint32_t>(ix), static_cast<uint32_t>(iy), seed);
  };
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float a = cell(ix, iy), b = cell(ix + 1, iy), c = cell(ix, iy + 1), d = cell(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// The periods double along with the coordinates, so every octave still repeats over the original
// tile. Dividing by the summed amplitudes (0.875 for three octaves) restores the range; octaves
// must be at least 1, or this is 0 / 0.
float Fbm(float x, float y, int periodX, int periodY, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise(x, y, periodX, periodY, seed + o * 101u);
    norm += amp;
    x *= 2;
    y *= 2;
    periodX *= 2;
    periodY *= 2;
    amp *= 0.5f;
  }
  return sum / norm;
}

float Noise3(Vec3 p, uint32_t seed) {
  float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
  auto smooth = [](float t) { return t * t * (3 - 2 * t); };
  float tx = smooth(p.x - fx), ty = smooth(p.y - fy), tz = smooth(p.z - fz);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
  auto cell = [&](int dx, int dy, int dz) {
    // The three hash inputs are all taken by the position, so the seed is folded into the x and z
    // terms.
    return Hash01(static_cast<uint32_t>(ix + dx) * 73856093u ^ seed,
                  static_cast<uint32_t>(iy + dy), static_cast<uint32_t>(iz + dz) + seed * 31u);
  };
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  float x00 = lerp(cell(0, 0, 0), cell(1, 0, 0), tx), x10 = lerp(cell(0, 1, 0), cell(1, 1, 0), tx);
  float x01 = lerp(cell(0, 0, 1), cell(1, 0, 1), tx), x11 = lerp(cell(0, 1, 1), cell(1, 1, 1), tx);
  return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
}

float Fbm3(Vec3 p, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise3(p, seed + o * 101u);
    norm += amp;
    p = p * 2;
    amp *= 0.5f;
  }
  return sum / norm;
}
