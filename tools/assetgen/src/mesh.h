// A triangle mesh with named materials and groups, written as an MS3D
// (version 4) file: the subset the game reads plus the usual empty animation
// tail, so other MS3D readers accept it too.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "vec3.h"

struct Material {
  std::string name;
  float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
  float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
  float specular[4] = {0, 0, 0, 1};
  float emissive[4] = {0, 0, 0, 1};
  float shininess = 0;
  std::string texture;  // relative to data/; empty for none
};

// A lit material: texture colour scaled by `ambient` under the 0.5 ambient
// light and by `diffuse` under the moving light, plus a glint.
Material MakeMaterial(const std::string& name, const std::string& texture, Vec3 colour,
                      float ambient, float diffuse, float specular = 0, float shininess = 0,
                      float emission = 0);

// One corner: position, normal and texture coordinates. v is measured from the
// top row of the picture downward (the file's t; the loader flips it for GL).
struct Corner {
  Vec3 p;
  Vec3 n;
  float s = 0, v = 0;
};

class Mesh {
 public:
  int AddMaterial(const Material& material);
  // Triangles after this call go into a new group with this material (-1: none).
  void BeginGroup(const std::string& name, int material);

  // Adds a triangle, turned so that it is counter-clockwise seen from the side
  // its corner normals point to (back faces are culled). Degenerate ones are
  // dropped.
  void Tri(const Corner& a, const Corner& b, const Corner& c);
  void Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

  // A grid of nu x nv cells over a parametric surface; fn(u, v) gives the
  // corner at u, v in [0, 1].
  void Surface(int nu, int nv, const std::function<Corner(float, float)>& fn);

  // A flat rectangle from `origin` spanning `du` and `dv`, facing `normal`,
  // subdivided nu x nv; texture s runs s0..s1 along du, v v0..v1 along dv.
  void Rect(Vec3 origin, Vec3 du, Vec3 dv, Vec3 normal, int nu, int nv, float s0 = 0, float s1 = 1,
            float v0 = 0, float v1 = 1);

  // An axis-aligned box with outward faces; `skip` names faces to leave out
  // ("x-", "x+", "y-", "y+", "z-", "z+" as a string of those, e.g. "y-z-").
  // Texture coordinates cover each face once, scaled by `uvScale` per unit when
  // it is not 0.
  void Box(Vec3 lo, Vec3 hi, const std::string& skip = "", float uvScale = 0);

  // A surface of revolution about the vertical axis through `base`: profile
  // points (radius, height) from bottom to top, `segments` around. Texture s
  // runs once around, v from the top of the profile (0) to its bottom (1) by
  // arc length.
  void Lathe(Vec3 base, const std::vector<std::pair<float, float>>& profile, int segments,
             float sStart = 0, float sEnd = 1);

  bool Write(const std::string& path) const;

  Vec3 BoundsMin() const { return lo_; }
  Vec3 BoundsMax() const { return hi_; }

 private:
  struct Triangle {
    int v[3];
    Vec3 n[3];
    float s[3], t[3];
    int group;
  };
  struct Group {
    std::string name;
    int material;
    std::vector<int> triangles;
  };
  int VertexIndex(Vec3 p);

  std::vector<Material> materials_;
  std::vector<Group> groups_;
  std::vector<Vec3> vertices_;
  std::map<std::tuple<float, float, float>, int> vertexLookup_;
  std::vector<Triangle> triangles_;
  Vec3 lo_{1e9f, 1e9f, 1e9f};
  Vec3 hi_{-1e9f, -1e9f, -1e9f};
};
