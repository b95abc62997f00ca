// A static triangle mesh with materials, read from an MS3D file and drawn at
// the current modelview matrix in one of four variants.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct ModelMesh {
  int32_t materialIndex = -1;  // -1: no material
  int32_t triangleCount = 0;
  std::unique_ptr<int32_t[]> triangleIndices;
};

struct ModelMaterial {
  float ambient[4] = {};
  float diffuse[4] = {};
  float specular[4] = {};
  float emissive[4] = {};
  float shininess = 0;
  uint32_t texture = 0;                     // GL texture name, 0 untextured
  std::unique_ptr<char[]> textureFileName;  // relative to data/, may be empty
};

struct ModelTriangle {
  float cornerNormals[3][3] = {};
  float texS[3] = {};
  float texT[3] = {};  // 1 - the file's t
  int32_t vertexIndices[3] = {};
};

struct ModelVertex {
  int8_t boneIndex = -1;
  float position[3] = {};
};

enum class DrawVariant { Plain, Additive, AlphaScaled, Silhouette };

// A box in model units holding every corner a mesh sends.
struct MeshBox {
  float low[3] = {0, 0, 0};
  float high[3] = {0, 0, 0};
  bool empty = true;
};

// The draw-ready form of a model's geometry: one display list per mesh and
// the box around each, built on the model's first compiled draw and again
// after a DropCompiledGeometry (lists made before it went with their
// context); a new Load discards them.
struct CompiledGeometry {
  uint32_t firstList = 0;   // lists firstList .. firstList + meshCount - 1
  uint32_t generation = 0;  // compiled while DropCompiledGeometry had run this often
  std::vector<MeshBox> boxes;  // one per mesh
  // Each mesh's footprint fan (see DrawFlattenedSilhouette), made on its first
  // use: lists firstFootprintList .. + meshCount - 1, 0 until then.
  uint32_t firstFootprintList = 0;
};

class Model {
 public:
  Model() = default;
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  virtual ~Model();

  // Reads the model; on false the model stays empty. textureOverride, when not
  // null, replaces every material's texture name.
  virtual bool Load(const char* fileName, const char* textureOverride) = 0;

  // Gives every material its GL texture (0 without a current context). Run at
  // the end of every Load, and again by the renderer set-up once the context
  // exists; earlier texture names are not deleted.
  void LoadMaterialTextures();

  // At the current modelview matrix, main thread, inside a frame; draws nothing
  // for an empty model. Texturing is left as it was, the two blending variants leave
  // GL_BLEND off, and the last mesh's material stays current.
  void Draw() const;
  void DrawAdditive() const;
  void DrawAlphaScaled() const;
  void DrawSilhouette() const;
  // DrawSilhouette of a model the caller's matrix flattens onto a floor below
  // the eye (y scaled to 0, the model turned about y only), for a model whose
  // meshes each cover, so flattened, exactly the convex hull of their corners:
  // a lathe's, when a ring seen from above hides every ring below it up to the
  // widest. The compiled path sends each mesh's hull as one fan instead of all
  // its triangles; the literal path draws the silhouette as ever.
  void DrawFlattenedSilhouette() const;

  int32_t meshCount = 0;
  std::unique_ptr<ModelMesh[]> meshes;
  int32_t materialCount = 0;
  std::unique_ptr<ModelMaterial[]> materials;
  int32_t triangleCount = 0;
  std::unique_ptr<ModelTriangle[]> triangles;
  int32_t vertexCount = 0;
  std::unique_ptr<ModelVertex[]> vertices;

  mutable CompiledGeometry compiled;
};

class Ms3dModel : public Model {
 public:
  bool Load(const char* fileName, const char* textureOverride) override;
};

// The material and texture a plain Draw gives mesh `mesh` of the model: its
// material's colours and texture, or untextured in the current material when
// it names none. Shared by everything that draws a model's meshes (the draw
// variants, the oil map's batches).
void ApplyMeshMaterial(const Model& model, int32_t mesh);

// The material and colour every frame starts from, so a frame draws the same
// whatever the one before it left: white, lit as the menus' backdrop is
// (ambient and diffuse 0.6, a glow of 0.1, no highlight). Text, which sets no
// material of its own, is lit by it. DrawFrameFrom, first.
void ApplyFrameStartMaterial();

// Test hook: called once per draw call of any model, with its variant.
using ModelDrawHook = void (*)(const Model& model, DrawVariant variant);
void SetModelDrawHook(ModelDrawHook hook);

// How the draw variants send geometry. Literal: one glBegin/glEnd per mesh,
// every corner sent call by call. Compiled (the default): the same
// glBegin/glEnd batches recorded once per mesh in a display list and replayed,
// and a mesh whose box lies wholly outside one side of the view volume is not
// sent at all (the GL would clip all of it away); materials and texture
// switches are still set call by call around them, culled meshes included, so
// both paths leave exactly the same GL state behind and draw the same pixels.
// A draw made while the caller is itself recording a display list, or without
// a context, takes the literal path. The switch is there so a benchmark can
// measure both in one run.
enum class ModelDrawPath { Literal, Compiled };
void SetModelDrawPath(ModelDrawPath path);

// Forgets every model's compiled lists, which belong to the GL context they
// were made in: call it where a context dies or before drawing in a new one
// (the game window's teardown, the renderer set-up). Models compile again on
// their next draw; the old lists went with their context.
void DropCompiledGeometry();
// The path SetModelDrawPath chose last.
ModelDrawPath GetModelDrawPath();
