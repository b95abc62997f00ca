/*
 * Builds an indexed triangle mesh and serialises it as MS3D. Surface, Rect, Box and Lathe all
 * produce corners that pass through Quad to Tri, which fixes the winding, shares positions through
 * VertexIndex and appends to the newest group. A material is therefore added first, its index
 * given to BeginGroup, and the geometry follows. Write lays out the whole mesh in memory and saves
 * it only if the counts fit the format's narrow fields.
 */
#include "mesh.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "binary_out.h"

// Only the first three entries of each colour are set; the fourth keeps its default of 1. The
// specular term ignores `colour`, so the glint stays neutral on a tinted surface.
Material MakeMaterial(const std::string& name, const std::string& texture, Vec3 colour,
                      float ambient, float diffuse, float specular, float shininess,
                      float emission) {
  Material m;
  m.name = name;
  m.texture = texture;
  const float c[3] = {colour.x, colour.y, colour.z};
  for (int i = 0; i < 3; ++i) {
    m.ambient[i] = c[i] * ambient;
    m.diffuse[i] = c[i] * diffuse;
    m.specular[i] = specular;
    m.emissive[i] = c[i] * emission;
  }
  m.shininess = shininess;
  return m;
}

// The returned index stays valid because materials are only ever appended.
int Mesh::AddMaterial(const Material& material) {
  materials_.push_back(material);
  return static_cast<int>(materials_.size()) - 1;
}

void Mesh::BeginGroup(const std::string& name, int material) {
  groups_.push_back(Group{name, material, {}});
}

// Positions merge only when all three floats compare equal. Normals and texture coordinates are
// kept per triangle corner, so faces meeting at a hard edge can still share a vertex. The bounds
// grow here too, and stay inverted (1e9 and -1e9) until the first vertex arrives.
int Mesh::VertexIndex(Vec3 p) {
  auto key = std::make_tuple(p.x, p.y, p.z);
  auto it = vertexLookup_.find(key);
  if (it != vertexLookup_.end()) return it->second;
  int index = static_cast<int>(vertices_.size());
  vertices_.push_back(p);
  vertexLookup_.emplace(key, index);
  lo_ = V(std::min(lo_.x, p.x), std::min(lo_.y, p.y), std::min(lo_.z, p.z));
  hi_ = V(std::max(hi_.x, p.x), std::max(hi_.y, p.y), std::max(hi_.z, p.z));
  return index;
}

void Mesh::Tri(const Corner& a, const Corner& b0, const Corner& c0) {
  if (groups_.empty()) BeginGroup("default", -1);
  Vec3 face = Cross(b0.p - a.p, c0.p - a.p);
  // The cross product's length is twice the area. Leaving before VertexIndex keeps dropped
  // triangles from adding vertices or widening the bounds.
  if (Length(face) < 1e-9f) return;
  const Corner* b = &b0;
  const Corner* c = &c0;
  // Whole corners are swapped, so each normal and texture coordinate stays with its position. For
  // (0,0,0), (1,0,0), (0,0,1) with normals up, the cross product is (0,-1,0), so b and c change
  // places.
  if (Dot(face, a.n + b0.n + c0.n) < 0) std::swap(b, c);
  const Corner* corners[3] = {&a, b, c};
  Triangle t;
  for (int k = 0; k < 3; ++k) {
    t.v[k] = VertexIndex(corners[k]->p);
    t.n[k] = Normalize(corners[k]->n);
    t.s[k] = corners[k]->s;
    t.t[k] = corners[k]->v;
  }
  t.group = static_cast<int>(groups_.size()) - 1;
  groups_.back().triangles.push_back(static_cast<int>(triangles_.size()));
  triangles_.push_back(t);
}

// Corners must run around the outline, since the split follows the a to c diagonal. If two
// neighbouring corners coincide, one half is degenerate and Tri drops it, leaving a single
// triangle.
void Mesh::Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  Tri(a, b, c);
  Tri(a, c, d);
}

void Mesh::Surface(int nu, int nv, const std::function<Corner(float, float)>& fn) {
  // Each grid corner is evaluated once and reused by its neighbouring cells, so their positions
  // match exactly and merge. 2 x 1 cells need 3 x 2 = 6 corners. Both counts must be at least 1,
  // as they are divisors below.
  std::vector<Corner> grid((nu + 1) * (nv + 1));
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i)
      grid[j * (nu + 1) + i] = fn(static_cast<float>(i) / nu, static_cast<float>(j) / nv);
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) {
      const Corner& c00 = grid[j * (nu + 1) + i];
      const Corner& c10 = grid[j * (nu + 1) + i + 1];
      const Corner& c01 = grid[(j + 1) * (nu + 1) + i];
      const Corner& c11 = grid[(j + 1) * (nu + 1) + i + 1];
      Quad(c00, c10, c11, c01);
    }
}

void Mesh::Rect(Vec3 origin, Vec3 du, Vec3 dv, Vec3 normal, int nu, int nv, float s0, float s1,
                float v0, float v1) {
  Surface(nu, nv, [&](float u, float v) {
    return Corner{origin + du * u + dv * v, normal, s0 + (s1 - s0) * u, v0 + (v1 - v0) * v};
  });
}

void Mesh::Box(Vec3 lo, Vec3 hi, const std::string& skip, float uvScale) {
  Vec3 size = hi - lo;
  auto face = [&](const char* tag, Vec3 origin, Vec3 du, Vec3 dv, Vec3 n) {
    if (skip.find(tag) != std::string::npos) return;
    // With a scale, the texture range follows the edge length: an edge of 20 at 0.1 runs s from 0
    // to 2.
    float s1 = uvScale > 0 ? Length(du) * uvScale : 1;
    float v1 = uvScale > 0 ? Length(dv) * uvScale : 1;
    Rect(origin, du, dv, n, 1, 1, 0, s1, 0, v1);
  };
  // The x and z faces start at the top edge and run dv downward, so v = 0, the picture's top row,
  // lies at the top of the box.
  face("x-", V(lo.x, hi.y, hi.z), V(0, 0, -size.z), V(0, -size.y, 0), V(-1, 0, 0));
  face("x+", V(hi.x, hi.y, lo.z), V(0, 0, size.z), V(0, -size.y, 0), V(1, 0, 0));
  face("y-", V(lo.x, lo.y, lo.z), V(size.x, 0, 0), V(0, 0, size.z), V(0, -1, 0));
  face("y+", V(lo.x, hi.y, lo.z), V(size.x, 0, 0), V(0, 0, size.z), V(0, 1, 0));
  face("z-", V(hi.x, hi.y, lo.z), V(-size.x, 0, 0), V(0, -size.y, 0), V(0, 0, -1));
  face("z+", V(lo.x, hi.y, hi.z), V(size.x, 0, 0), V(0, -size.y, 0), V(0, 0, 1));
}

// The profile needs at least one point, and two to give any surface. Repeating a point makes a
// hard edge: each copy then takes its normal from its own side, and the empty strip between them
// is dropped by Tri.
void Mesh::Lathe(Vec3 base, const std::vector<std::pair<float, float>>& profile, int segments,
                 float sStart, float sEnd) {
  const int n = static_cast<int>(profile.size());
  std::vector<float> arc(n, 0);
  for (int i = 1; i < n; ++i) {
    float dr = profile[i].first - profile[i - 1].first;
    float dy = profile[i].second - profile[i - 1].second;
    arc[i] = arc[i - 1] + std::sqrt(dr * dr + dy * dy);
  }
  // The fallback of 1 avoids dividing by zero when all points coincide.
  const float total = arc[n - 1] > 0 ? arc[n - 1] : 1;
  // Profile normals from the neighbouring points: outward and up where the
  // radius shrinks with height.
  std::vector<std::pair<float, float>> normal(n);
  for (int i = 0; i < n; ++i) {
    int a = std::max(i - 1, 0), b = std::min(i + 1, n - 1);
    float dr = profile[b].first - profile[a].first;
    float dy = profile[b].second - profile[a].second;
    float len = std::sqrt(dr * dr + dy * dy);
    // The slope turned by a right angle: a vertical wall (dr = 0, dy = 5) gives (1, 0), straight
    // out, and a profile going from (2, 0) to (0, 2) gives about (0.71, 0.71), out and up.
    normal[i] = len > 0 ? std::make_pair(dy / len, -dr / len) : std::make_pair(1.0f, 0.0f);
  }
  for (int i = 0; i + 1 < n; ++i)
    for (int k = 0; k < segments; ++k) {
      Corner c[4];
      for (int q = 0; q < 4; ++q) {
        int pi = i + (q >= 2 ? 1 : 0);
        // seg is not wrapped back to 0 on the last strip, so u reaches 1 there and s ends at sEnd
        // instead of running backward across the texture.
        int seg = k + ((q == 1 || q == 2) ? 1 : 0);
        float u = static_cast<float>(seg) / segments;
        float a = u * 2 * kPi;
        float r = profile[pi].first;
        Vec3 radial = V(std::sin(a), 0, std::cos(a));
        c[q].p = base + radial * r + V(0, profile[pi].second, 0);
        c[q].n = radial * normal[pi].first + V(0, normal[pi].second, 0);
        c[q].s = sStart + (sEnd - sStart) * u;
        // The profile runs upward but v runs downward, hence the flip.
        c[q].v = 1 - arc[pi] / total;
      }
      Quad(c[0], c[1], c[2], c[3]);
    }
}

bool Mesh::Write(const std::string& path) const {
  BinaryOut out;
  out.Bytes("MS3D000000", 10);
  out.I32(4);
  out.U16(static_cast<uint16_t>(vertices_.size()));
  for (const Vec3& p : vertices_) {
    out.U8(0);
    out.F32(p.x);
    out.F32(p.y);
    out.F32(p.z);
    out.U8(0xFF);  // no bone
    out.U8(1);
  }
  out.U16(static_cast<uint16_t>(triangles_.size()));
  for (const Triangle& t : triangles_) {
    out.U16(0);
    for (int k = 0; k < 3; ++k) out.U16(static_cast<uint16_t>(t.v[k]));
    for (int k = 0; k < 3; ++k) {
      out.F32(t.n[k].x);
      out.F32(t.n[k].y);
      out.F32(t.n[k].z);
    }
    // All three s values come before the three t values, not in pairs.
    for (int k = 0; k < 3; ++k) out.F32(t.s[k]);
    for (int k = 0; k < 3; ++k) out.F32(t.t[k]);
    out.U8(1);
    out.U8(static_cast<uint8_t>(t.group));
  }
  out.U16(static_cast<uint16_t>(groups_.size()));
  for (const Group& g : groups_) {
    out.U8(0);
    out.FixedString(g.name, 32);
    out.U16(static_cast<uint16_t>(g.triangles.size()));
    for (int index : g.triangles) out.U16(static_cast<uint16_t>(index));
    // Going through int8_t turns -1, no material, into the byte 0xFF.
    out.U8(static_cast<uint8_t>(static_cast<int8_t>(g.material)));
  }
  out.U16(static_cast<uint16_t>(materials_.size()));
  for (const Material& m : materials_) {
    out.FixedString(m.name, 32);
    for (float f : m.ambient) out.F32(f);
    for (float f : m.diffuse) out.F32(f);
    for (float f : m.specular) out.F32(f);
    for (float f : m.emissive) out.F32(f);
    out.F32(m.shininess);
    out.F32(1.0f);  // opaque
    out.U8(0);
    out.FixedString(m.texture, 128);
    out.FixedString("", 128);
  }
  // The animation block MilkShape writes after the materials: no joints.
  out.F32(24.0f);
  out.F32(0.0f);
  out.I32(1);
  out.U16(0);
  // The casts above would cut larger counts short, so this test must come before Save. Vertex and
  // triangle numbers take 16 bits, a triangle's group one byte, and a group's material a signed
  // byte.
  if (vertices_.size() > 65535 || triangles_.size() > 65535 || groups_.size() > 255 ||
      materials_.size() > 127) {
    std::fprintf(stderr, "assetgen: %s is too large for MS3D\n", path.c_str());
    return false;
  }
  return out.Save(path);
}
