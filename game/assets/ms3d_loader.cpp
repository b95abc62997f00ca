/*
 * Turns an MS3D image in memory into a Model in two stages: the section readers fill a local
 * Parsed, and ParseMs3d moves its arrays into the model once the material indices have also been
 * checked. One Cursor passes through the readers in file order (vertices, triangles, groups,
 * materials), and later sections are checked against counts read by earlier ones, so the order is
 * fixed. Each reader tests the remaining bytes before it allocates or reads, because the Cursor's
 * read methods do no checking themselves. ReadMs3dFile puts the file access in front of the same
 * parser.
 */
#include "game/assets/ms3d_loader.h"

#include <bit>
#include <cstring>

#include "platform/whole_file.h"

namespace {

// Ten plain characters with no terminator, so it is compared with memcmp over its sizeof and not
// with a string function.
constexpr char kIdentifier[10] = {'M', 'S', '3', 'D', '0', '0', '0', '0', '0', '0'};
// The ten identifier bytes and the 4-byte version.
constexpr size_t kHeaderSize = 14;
constexpr size_t kVertexSize = 15;
// 2 skipped bytes, three 2-byte indices, 36 bytes of normals, 12 each for S and T, and 2 skipped
// bytes make 70. ReadTriangles has to consume exactly this much per record or every later field
// shifts.
constexpr size_t kTriangleSize = 70;
// What a group takes with no triangles: 33 skipped bytes, a 2-byte count and the material byte.
// Each triangle index adds 2, so a group of 10 takes 56.
constexpr size_t kGroupFixedSize = 36;
constexpr size_t kMaterialSize = 361;
constexpr size_t kTextureNameAt = 105;
constexpr size_t kTextureNameSize = 128;
// Far beyond any model the game draws; a bigger file is taken for damage.
constexpr uintmax_t kMaxFileSize = uintmax_t{512} << 20;

// Reads little-endian fields, refusing any read past the end.
class Cursor {
 public:
  // Borrows the bytes; the buffer has to outlive the cursor.
  Cursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // Subtracting instead of adding keeps a huge count from wrapping round. This relies on at_ never
  // passing size_, so every Skip and read needs an earlier size check that covers it.
  bool Has(size_t count) const { return count <= size_ - at_; }
  size_t at() const { return at_; }
  const uint8_t* here() const { return data_ + at_; }
  void Skip(size_t count) { at_ += count; }

  uint8_t U8() { return data_[at_++]; }
  uint16_t U16() {
    // The low byte comes first: 34 12 gives 0x1234.
    const uint16_t value = static_cast<uint16_t>(data_[at_] | data_[at_ + 1] << 8);
    at_ += 2;
    return value;
  }
  uint32_t U32() {
    uint32_t value = 0;
    // Starts at the highest byte and shifts it up as the lower ones follow, so the result does not
    // depend on the machine's byte order.
    for (int i = 3; i >= 0; --i) value = value << 8 | data_[at_ + i];
    at_ += 4;
    return value;
  }
  // Reinterprets the bits instead of converting the number: 00 00 80 3F is 0x3F800000, which gives
  // 1.0.
  float F32() { return std::bit_cast<float>(U32()); }
  void Floats(float* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = F32();
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Returns false so that a caller can set the reason and fail in one return statement; a null why
// drops the reason.
bool Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

// The byte reported is the size of the data, where it ends, not the cursor's position when the
// check failed.
bool Truncated(std::string* why, size_t size) {
  return Refuse(why, "truncated at byte " + std::to_string(size));
}

// length leaves out the terminator, which is added here. The copy lets the name outlive the file
// buffer or the caller's override.
std::unique_ptr<char[]> CopyText(const char* text, size_t length) {
  std::unique_ptr<char[]> copy(new char[length + 1]);
  std::memcpy(copy.get(), text, length);
  copy[length] = '\0';
  return copy;
}

// Everything parsed, moved into the model only once the whole file checks out.
struct Parsed {
  int32_t vertexCount = 0, triangleCount = 0, meshCount = 0, materialCount = 0;
  std::unique_ptr<ModelVertex[]> vertices;
  std::unique_ptr<ModelTriangle[]> triangles;
  std::unique_ptr<ModelMesh[]> meshes;
  std::unique_ptr<ModelMaterial[]> materials;
};

bool ReadVertices(Cursor& in, size_t size, Parsed& out, std::string* why) {
  if (!in.Has(2)) return Truncated(why, size);
  out.vertexCount = in.U16();
  // This one check covers all the unchecked reads of the loop below. The count has 16 bits, so the
  // largest demand is 65535 * 15 = 983025 bytes.
  if (!in.Has(kVertexSize * out.vertexCount)) return Truncated(why, size);
  out.vertices.reset(new ModelVertex[out.vertexCount]);
  for (int32_t i = 0; i < out.vertexCount; ++i) {
    ModelVertex& vertex = out.vertices[i];
    in.Skip(1);
    in.Floats(vertex.position, 3);
    // Read as signed, so a stored 255 becomes -1.
    vertex.boneIndex = static_cast<int8_t>(in.U8());
    in.Skip(1);
  }
  return true;
}

bool ReadTriangles(Cursor& in, size_t size, Parsed& out, std::string* why) {
  if (!in.Has(2)) return Truncated(why, size);
  out.triangleCount = in.U16();
  if (!in.Has(kTriangleSize * out.triangleCount)) return Truncated(why, size);
  out.triangles.reset(new ModelTriangle[out.triangleCount]);
  for (int32_t i = 0; i < out.triangleCount; ++i) {
    ModelTriangle& triangle = out.triangles[i];
    in.Skip(2);
    for (int32_t& index : triangle.vertexIndices) {
      index = in.U16();
      // The vertex count is already known because the vertices come first in the file. The index
      // is unsigned there, so the upper bound is enough; with 8 vertices, 7 passes and 8 is
      // refused.
      if (index >= out.vertexCount)
        return Refuse(why, "vertex index " + std::to_string(index) + " out of range");
    }
    for (float* normal : triangle.cornerNormals) in.Floats(normal, 3);
    in.Floats(triangle.texS, 3);
    // Flips the vertical texture coordinate: 0.25 in the file becomes 0.75.
    for (float& t : triangle.texT) t = 1.0f - in.F32();
    in.Skip(2);
  }
  return true;
}

bool ReadGroups(Cursor& in, size_t size, Parsed& out, std::string* why) {
  if (!in.Has(2)) return Truncated(why, size);
  out.meshCount = in.U16();
  // Each group needs at least its fixed part; checked before allocating.
  if (!in.Has(kGroupFixedSize * out.meshCount)) return Truncated(why, size);
  out.meshes.reset(new ModelMesh[out.meshCount]);
  for (int32_t i = 0; i < out.meshCount; ++i) {
    ModelMesh& mesh = out.meshes[i];
    // The check before the loop counted no triangle indices, and earlier groups may have used up
    // those bytes. So each group is tested again, first for the 35 bytes up to and including its
    // count.
    if (!in.Has(kGroupFixedSize - 1)) return Truncated(why, size);
    in.Skip(33);
    mesh.triangleCount = in.U16();
    // The indices and the material byte behind them; 10 triangles need 21 bytes.
    if (!in.Has(2 * size_t(mesh.triangleCount) + 1)) return Truncated(why, size);
    mesh.triangleIndices.reset(new int32_t[mesh.triangleCount]);
    for (int32_t k = 0; k < mesh.triangleCount; ++k) {
      mesh.triangleIndices[k] = in.U16();
      if (mesh.triangleIndices[k] >= out.triangleCount)
        return Refuse(why, "triangle index " + std::to_string(mesh.triangleIndices[k]) +
                               " out of range");
    }
    // Signed, so 255 becomes -1. The range check has to wait for ParseMs3d, as the materials come
    // after the groups.
    mesh.materialIndex = static_cast<int8_t>(in.U8());
  }
  return true;
}

bool ReadMaterials(Cursor& in, size_t size, const char* textureOverride, Parsed& out,
                   std::string* why) {
  if (!in.Has(2)) return Truncated(why, size);
  out.materialCount = in.U16();
  if (!in.Has(kMaterialSize * out.materialCount)) return Truncated(why, size);
  out.materials.reset(new ModelMaterial[out.materialCount]);
  for (int32_t i = 0; i < out.materialCount; ++i) {
    ModelMaterial& material = out.materials[i];
    // Kept because the name is picked out by its offset in the record while the cursor moves
    // through the fields before it.
    const uint8_t* record = in.here();
    in.Skip(32);
    in.Floats(material.ambient, 4);
    in.Floats(material.diffuse, 4);
    in.Floats(material.specular, 4);
    in.Floats(material.emissive, 4);
    material.shininess = in.F32();
    const char* name = reinterpret_cast<const char*>(record + kTextureNameAt);
    // The search stops at the end of the 128-byte field, so a name that fills it completely is
    // refused instead of running into the next field. This applies even when an override replaces
    // the name.
    const void* end = std::memchr(name, '\0', kTextureNameSize);
    if (!end) return Refuse(why, "texture name without terminator");
    if (textureOverride)
      material.textureFileName = CopyText(textureOverride, std::strlen(textureOverride));
    else
      material.textureFileName = CopyText(name, static_cast<const char*>(end) - name);
    // 100 bytes are consumed by now: 32 skipped, four colours of 16 and the shininess. The other
    // 261, with the texture name among them, bring the cursor to the next record.
    in.Skip(kMaterialSize - 100);
  }
  return true;
}

}  // namespace

// The loops index the arrays by the model's counts, so a count must not exceed its array. The
// counts are zeroed after the loops have used them.
void ClearModel(Model* model) {
  for (int32_t i = 0; i < model->meshCount; ++i) model->meshes[i].triangleIndices.reset();
  for (int32_t i = 0; i < model->materialCount; ++i) model->materials[i].textureFileName.reset();
  model->meshes.reset();
  model->materials.reset();
  model->triangles.reset();
  model->vertices.reset();
  model->meshCount = model->materialCount = model->triangleCount = model->vertexCount = 0;
  // ParseMs3d does not fill this, so it is still in its default state after a successful load.
  model->compiled = CompiledGeometry{};
}

bool ParseMs3d(const uint8_t* data, size_t size, const char* textureOverride, Model* model,
               std::string* why) {
  // This frees the texture names the model owns, so textureOverride must not point to one of them.
  ClearModel(model);
  // Null data is treated as an empty file; the size test below then fails before memcmp can touch
  // the pointer.
  if (!data) size = 0;
  if (size < sizeof kIdentifier || std::memcmp(data, kIdentifier, sizeof kIdentifier) != 0)
    return Refuse(why, "not an MS3D file");
  // Reached with a matching identifier but an incomplete version, so 12 such bytes report
  // "truncated at byte 12".
  if (size < kHeaderSize) return Truncated(why, size);
  Cursor in(data, size);
  in.Skip(sizeof kIdentifier);
  const int32_t version = static_cast<int32_t>(in.U32());
  if (version < 3 || version > 4) return Refuse(why, "unsupported version " + std::to_string(version));

  Parsed parsed;
  // The || chain stops at the first reader that fails, which keeps its reason. The partly filled
  // arrays are released with parsed. Bytes after the materials are not looked at.
  if (!ReadVertices(in, size, parsed, why) || !ReadTriangles(in, size, parsed, why) ||
      !ReadGroups(in, size, parsed, why) ||
      !ReadMaterials(in, size, textureOverride, parsed, why))
    return false;
  // Only the upper bound is tested, so a negative index such as -1 passes and users of the mesh
  // have to expect it.
  for (int32_t i = 0; i < parsed.meshCount; ++i) {
    const int32_t material = parsed.meshes[i].materialIndex;
    if (material >= parsed.materialCount)
      return Refuse(why, "material index " + std::to_string(material) + " out of range");
  }

  model->vertexCount = parsed.vertexCount;
  model->vertices = std::move(parsed.vertices);
  model->triangleCount = parsed.triangleCount;
  model->triangles = std::move(parsed.triangles);
  model->meshCount = parsed.meshCount;
  model->meshes = std::move(parsed.meshes);
  model->materialCount = parsed.materialCount;
  model->materials = std::move(parsed.materials);
  if (why) why->clear();
  return true;
}

bool ReadMs3dFile(const char* fileName, const char* textureOverride, Model* model,
                  std::string* why) {
  // Done before any early return, so a refused name or an unreadable file also leaves the model
  // empty.
  ClearModel(model);
  if (!fileName) return Refuse(why, "no file name");
  WholeFile file;
  switch (ReadWholeFile(fileName, kMaxFileSize, &file)) {
    case WholeFileResult::Read: break;
    case WholeFileResult::Missing: return Refuse(why, "missing");
    case WholeFileResult::TooLarge: return Refuse(why, "file too large");
    case WholeFileResult::NotAFile:
    case WholeFileResult::OutOfMemory: return Refuse(why, "not a readable file");
  }
  // The parser copies everything it keeps, so the file buffer can go when this returns.
  return ParseMs3d(file.bytes.get(), file.size, textureOverride, model, why);
}
