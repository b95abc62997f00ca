/*
 * Checks the MS3D parser on files built in memory, then the functions that read such files from
 * disk. Square gives a small valid model; a test changes the fixture or cuts and patches its
 * bytes, runs Parse, and inspects the model or the reason for refusal. The rule behind the failure
 * cases is that a refused file leaves the model empty, even if it held a good one before.
 */
#include "game/assets/ms3d_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "tests/support/asset_fixtures.h"
#include "tests/support/fifo_guard.h"

namespace {

// One textured square: 4 vertices, 2 triangles, 1 group, 1 material.
Ms3dFixture Square() {
  Ms3dFixture fixture;
  fixture.AddSquare(0, 0, 1, 1, 0);
  fixture.materials.push_back({});
  fixture.materials[0].texture = "wood.bmp";
  return fixture;
}

// Puts the texture override last so that most tests can omit it; null means that the file's own
// names are kept.
bool Parse(const std::vector<uint8_t>& bytes, Model* model, std::string* why = nullptr,
           const char* textureOverride = nullptr) {
  return ParseMs3d(bytes.data(), bytes.size(), textureOverride, model, why);
}

// Checks pointers as well as counts, since a refusal must drop the arrays and not just report zero
// elements.
void ExpectEmpty(const Model& model) {
  EXPECT_EQ(model.meshCount, 0);
  EXPECT_EQ(model.materialCount, 0);
  EXPECT_EQ(model.triangleCount, 0);
  EXPECT_EQ(model.vertexCount, 0);
  EXPECT_EQ(model.meshes, nullptr);
  EXPECT_EQ(model.materials, nullptr);
  EXPECT_EQ(model.triangles, nullptr);
  EXPECT_EQ(model.vertices, nullptr);
}

TEST(Ms3dLoader, ReadsVersionsThreeAndFourAndRefusesOthers) {
  // The versions next to the accepted 3 and 4 are tried, and -1 shows that the field is read and
  // printed as signed.
  for (int32_t version : {2, 3, 4, 5, -1}) {
    Ms3dFixture fixture = Square();
    fixture.version = version;
    Ms3dModel model;
    std::string why;
    const bool loaded = Parse(fixture.Bytes(), &model, &why);
    EXPECT_EQ(loaded, version == 3 || version == 4) << version;
    if (loaded) {
      EXPECT_EQ(model.meshCount, 1);
      EXPECT_EQ(model.triangleCount, 2);
      EXPECT_EQ(model.vertexCount, 4);
      EXPECT_EQ(model.materialCount, 1);
    } else {
      EXPECT_EQ(why, "unsupported version " + std::to_string(version));
      ExpectEmpty(model);
    }
  }
}

// Each value is chosen to expose a mix-up: unordered vertex indices, a single non-zero normal
// component, distinct texture coordinates. Two things do change on loading, the vertical texture
// coordinate and the material byte 255.
TEST(Ms3dLoader, StoresFieldsAsTheFileGivesThem) {
  Ms3dFixture fixture;
  fixture.vertices = {{{1.5f, -2, 3}, 7}, {{4, 5, 6}, -1}, {{7, 8, 9}, 2}};
  Ms3dFixture::Triangle triangle;
  triangle.vertices[0] = 2, triangle.vertices[1] = 0, triangle.vertices[2] = 1;
  triangle.normals[1][0] = 0.5f;
  const float s[3] = {0.1f, 0.2f, 0.3f}, t[3] = {0.0f, 0.25f, 1.0f};
  std::memcpy(triangle.s, s, sizeof s);
  std::memcpy(triangle.t, t, sizeof t);
  fixture.triangles = {triangle};
  fixture.groups = {{{0}, 255}, {{0}, 0}};
  Ms3dFixture::Material material;
  material.diffuse[3] = 0.4f;
  material.emissive[1] = 0.6f;
  material.shininess = 12;
  material.texture = "ball.bmp";
  fixture.materials = {material};

  Ms3dModel model;
  ASSERT_TRUE(Parse(fixture.Bytes(), &model));
  EXPECT_EQ(model.vertices[0].boneIndex, 7);
  EXPECT_EQ(model.vertices[0].position[0], 1.5f);
  EXPECT_EQ(model.vertices[0].position[1], -2.0f);
  const ModelTriangle& stored = model.triangles[0];
  EXPECT_EQ(stored.vertexIndices[0], 2);
  EXPECT_EQ(stored.cornerNormals[1][0], 0.5f);
  EXPECT_EQ(stored.texS[2], 0.3f);
  // The vertical coordinate is flipped to 1 - t, so 0, 0.25 and 1 are stored as 1, 0.75 and 0.
  EXPECT_EQ(stored.texT[0], 1.0f);
  EXPECT_EQ(stored.texT[1], 0.75f);
  EXPECT_EQ(stored.texT[2], 0.0f);
  // Material byte 255 means none and becomes -1; byte 0 stays a real index.
  EXPECT_EQ(model.meshes[0].materialIndex, -1);
  EXPECT_EQ(model.meshes[1].materialIndex, 0);
  EXPECT_EQ(model.materials[0].diffuse[3], 0.4f);
  EXPECT_EQ(model.materials[0].emissive[1], 0.6f);
  EXPECT_EQ(model.materials[0].shininess, 12.0f);
  EXPECT_STREQ(model.materials[0].textureFileName.get(), "ball.bmp");
}

// Read as a signed 16-bit number, 40000 would become 40000 - 65536 = -25536. The arrays have 40001
// entries so that 40000 is the last valid index and passes the range checks.
TEST(Ms3dLoader, KeepsIndicesAbove32767WithoutSign) {
  Ms3dFixture fixture;
  fixture.vertices.resize(40001);
  fixture.triangles.resize(40001);
  fixture.triangles[40000].vertices[0] = 40000;
  fixture.groups = {{{40000}, 0}};
  fixture.materials.resize(1);
  Ms3dModel model;
  ASSERT_TRUE(Parse(fixture.Bytes(), &model));
  EXPECT_EQ(model.triangles[40000].vertexIndices[0], 40000);
  EXPECT_EQ(model.meshes[0].triangleIndices[0], 40000);
}

// The override also reaches a material that names no texture. Parsing again into the same model
// without one brings back the file's names, with an empty string for the unnamed texture.
TEST(Ms3dLoader, OverrideReplacesEveryTextureName) {
  Ms3dFixture fixture = Square();
  fixture.materials.push_back({});  // names no texture
  Ms3dModel model;
  ASSERT_TRUE(Parse(fixture.Bytes(), &model, nullptr, "neonpin1.bmp"));
  ASSERT_EQ(model.materialCount, 2);
  EXPECT_STREQ(model.materials[0].textureFileName.get(), "neonpin1.bmp");
  EXPECT_STREQ(model.materials[1].textureFileName.get(), "neonpin1.bmp");

  ASSERT_TRUE(Parse(fixture.Bytes(), &model));
  EXPECT_STREQ(model.materials[0].textureFileName.get(), "wood.bmp");
  EXPECT_STREQ(model.materials[1].textureFileName.get(), "");
}

TEST(Ms3dLoader, ZeroGroupsLoads) {
  Ms3dFixture fixture = Square();
  fixture.groups.clear();
  Ms3dModel model;
  ASSERT_TRUE(Parse(fixture.Bytes(), &model));
  EXPECT_EQ(model.meshCount, 0);
  // The triangles are kept even though no mesh refers to them.
  EXPECT_EQ(model.triangleCount, 2);
}

struct Refusal {
  const char* name;
  std::vector<uint8_t> bytes;
  std::string reason;
};

// Works on its own copy, so `good` can be cut many times.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST(Ms3dLoader, RefusesDamagedFilesAndStaysEmpty) {
  const std::vector<uint8_t> good = Square().Bytes();
  Ms3dFixture badVertex = Square();
  // Four vertices make 0 to 3 valid, so 4 is the first index out of range. The next two cases sit
  // just past their limits too: triangle 2 of two, material 1 of one.
  badVertex.triangles[1].vertices[2] = 4;
  Ms3dFixture badTriangle = Square();
  badTriangle.groups[0].triangles.push_back(2);
  Ms3dFixture badMaterial = Square();
  badMaterial.groups[0].material = 1;
  Ms3dFixture unterminated = Square();
  // Fills the 128-byte name field completely and leaves no room for the closing zero.
  unterminated.materials[0].texture = std::string(128, 'x');
  std::vector<uint8_t> wrongId = good;
  wrongId[4] = 'X';
  std::vector<uint8_t> hugeVertexCount = Cut(good, 14);
  // A vertex count of 65535 with nothing after it: the file ends at 14 + 2 = 16 bytes.
  hugeVertexCount.insert(hugeVertexCount.end(), {0xFF, 0xFF});

  // Truncation reasons give the size of the shortened file. Offsets add up as 14 for the header, 2
  // + 4 * 15 for the vertices, 2 + 2 * 70 for the triangles and 2 for the group count, 220 in all.
  // The group takes 40 bytes with its material byte last, so a cut after 39 of them, at 259, loses
  // just that byte.
  const Refusal cases[] = {
      {"empty file", {}, "not an MS3D file"},
      {"identifier only", Cut(good, 10), "truncated at byte 10"},
      {"header only", Cut(good, 14), "truncated at byte 14"},
      {"wrong identifier", wrongId, "not an MS3D file"},
      {"count past the end", hugeVertexCount, "truncated at byte 16"},
      {"inside the vertices", Cut(good, 30), "truncated at byte 30"},
      {"inside the triangles", Cut(good, 100), "truncated at byte 100"},
      {"inside a group", Cut(good, 14 + 2 + 60 + 2 + 140 + 2 + 20), "truncated at byte 240"},
      {"before the material byte", Cut(good, 14 + 2 + 60 + 2 + 140 + 2 + 39),
       "truncated at byte 259"},
      {"inside the materials", Cut(good, good.size() - 100),
       "truncated at byte " + std::to_string(good.size() - 100)},
      {"vertex index past the vertices", badVertex.Bytes(), "vertex index 4 out of range"},
      {"triangle index past the triangles", badTriangle.Bytes(), "triangle index 2 out of range"},
      {"material index past the materials", badMaterial.Bytes(), "material index 1 out of range"},
      {"texture name without terminator", unterminated.Bytes(), "texture name without terminator"},
  };
  for (const Refusal& c : cases) {
    Ms3dModel model;
    // Filling the model first makes the emptiness check below meaningful.
    ASSERT_TRUE(Parse(good, &model));  // a refusal also drops what was there
    std::string why;
    EXPECT_FALSE(Parse(c.bytes, &model, &why)) << c.name;
    EXPECT_EQ(why, c.reason) << c.name;
    ExpectEmpty(model);
  }
}

// A path that does not exist gives "missing", while a folder or fifo exists and gives "not a
// readable file". The existence checks make sure that a failed load leaves no new file behind.
TEST(Ms3dLoader, MissingFileIsNotCreated) {
  TempFolder folder;
  Ms3dModel model;
  EXPECT_FALSE(model.Load("data/Nothing.ms3d", nullptr));
  EXPECT_FALSE(std::filesystem::exists("data/Nothing.ms3d"));
  std::string why;
  EXPECT_FALSE(ReadMs3dFile("Nothing.ms3d", nullptr, &model, &why));
  EXPECT_EQ(why, "missing");
  EXPECT_FALSE(std::filesystem::exists("Nothing.ms3d"));

  std::filesystem::create_directory("Folder.ms3d");
  EXPECT_FALSE(ReadMs3dFile("Folder.ms3d", nullptr, &model, &why));
  EXPECT_EQ(why, "not a readable file");

  ASSERT_EQ(mkfifo("Fifo.ms3d", 0644), 0);  // opening it would wait for a writer
  // Starts as true so that the false expected below must come from the call.
  bool read = true;
  EXPECT_TRUE(ReturnsWithoutWaitingOn("Fifo.ms3d", [&] { read = ReadMs3dFile("Fifo.ms3d", nullptr, &model, &why); }));
  EXPECT_FALSE(read);
  EXPECT_EQ(why, "not a readable file");
}

TEST(Ms3dLoader, LoadReadsTheFileAndEmptyNamesTouchNoFile) {
  TempFolder folder;
  Ms3dFixture fixture = Square();
  // With an empty name there is no texture to look for, so LoadMaterialTextures must pass over
  // this material without a message.
  fixture.materials[0].texture = "";
  WriteFile("data/Square.ms3d", fixture.Bytes());
  MessageRecorder messages;
  Ms3dModel model;
  ASSERT_TRUE(model.Load("data/Square.ms3d", nullptr));
  // Load leaves the texture at 0; textures are fetched by the separate call below.
  EXPECT_EQ(model.materials[0].texture, 0u);
  // Opening "data/" + "" would reach the data folder itself and report it.
  model.LoadMaterialTextures();
  EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
