/*
 * Draws small models into an off-screen GL context and reads back pixels and GL state to pin down
 * what the draw variants paint and what state they leave behind. Much of it compares two draw
 * paths, the literal walk over the faces and the compiled one, which must agree. The path and the
 * draw hook are global settings: the fixture selects the literal path before a test and puts the
 * compiled one back afterwards, and tests that compare the paths switch between them. The last
 * test stands outside the fixture because it needs two contexts of its own.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/assets/model.h"
#include "game/assets/ms3d_loader.h"
#include "platform/headless/headless_gl.h"
#include "tests/support/asset_fixtures.h"

namespace {

constexpr int kSize = 32;

// An orthographic view of the unit square, lit by GL_LIGHT0 from the eye.
class DrawTest : public ::testing::Test {
 protected:
  DrawTest() : gl_(kSize, kSize) {}

  void SetUp() override {
    // A constructor cannot use ASSERT, so the context is checked here; a failure keeps the test
    // body from running.
    ASSERT_TRUE(gl_.ok());
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The unit square fills the 32 x 32 picture, so pixel 8 lies near 0.27 and pixel 24 near 0.77,
    // one in each half.
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // The grey background reads back as 0.2 * 255 = 51, which tells untouched pixels from a black
    // silhouette.
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SetModelDrawPath(ModelDrawPath::Literal);
  }

  void TearDown() override {
    // The path outlives the test, and CompiledDraw below asserts that it starts out compiled.
    SetModelDrawPath(ModelDrawPath::Compiled);
    // Mesa 22 crashes destroying an OSMesa context that still has blended
    // drawing queued.
    glFinish();
  }

  static void Build(const Ms3dFixture& fixture, Model* model) {
    const std::vector<uint8_t> bytes = fixture.Bytes();
    // ASSERT in a helper leaves only the helper, so after a failed parse the calling test goes on
    // with whatever `model` holds.
    ASSERT_TRUE(ParseMs3d(bytes.data(), bytes.size(), nullptr, model, nullptr));
  }

  std::vector<int> Pixel(int x, int y) {
    uint8_t rgb[3];
    gl_.PixelAt(x, y, rgb);
    return {rgb[0], rgb[1], rgb[2]};
  }

  // `model` flattened onto a floor seen from above at a slant, turned `turn`
  // degrees about its upright axis: the literal path's picture, then the
  // compiled path's.
  std::vector<std::vector<uint8_t>> FlattenedPictures(const Model& model, float turn) {
    // Replaces the fixture's orthographic projection and does not put it back, so pixel positions
    // worked out for the unit square no longer hold after this call.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.1, 0.1, -0.1, 0.1, 0.2, 20);
    glMatrixMode(GL_MODELVIEW);
    // With culling on, the winding of a face decides whether it is drawn, which is why the lathe
    // takes care to wind its faces outward.
    glEnable(GL_CULL_FACE);
    std::vector<std::vector<uint8_t>> pictures;
    for (ModelDrawPath path : {ModelDrawPath::Literal, ModelDrawPath::Compiled}) {
      SetModelDrawPath(path);
      glClear(GL_COLOR_BUFFER_BIT);
      glLoadIdentity();
      // GL applies these to a vertex in reverse order: turn about the upright axis, flatten y to
      // 0, tilt by 50 degrees, then move away from the eye. Flattening before the turn would give
      // the same floor shape, but flattening after the tilt would not.
      glTranslatef(0.1f, -1.2f, -4);
      glRotatef(50, 1, 0, 0);
      glScalef(1, 0, 1);
      glRotatef(turn, 0, 1, 0);
      model.DrawFlattenedSilhouette();
      pictures.push_back(gl_.Pixels());
    }
    glDisable(GL_CULL_FACE);
    return pictures;
  }

  HeadlessGl gl_;
};

Ms3dFixture::Material Glowing(float r, float g, float b, float alpha = 1) {
  Ms3dFixture::Material material;
  // With ambient, diffuse and specular black, lights add nothing and the emissive colour is the
  // pixel colour. Their alpha still matters: the lit alpha comes from the diffuse one, and the
  // blending variants use it.
  for (float* colour : {material.ambient, material.diffuse, material.specular})
    colour[0] = colour[1] = colour[2] = 0, colour[3] = alpha;
  material.emissive[0] = r, material.emissive[1] = g, material.emissive[2] = b;
  material.emissive[3] = 1;
  return material;
}

// Left half red through material 0, right half with no material.
Ms3dFixture HalfWithoutMaterial() {
  Ms3dFixture fixture;
  fixture.AddSquare(0, 0, 0.5f, 1, 0);
  fixture.AddSquare(0.5f, 0, 1, 1, 255);
  fixture.materials = {Glowing(1, 0, 0)};
  return fixture;
}

const DrawVariant kVariants[] = {DrawVariant::Plain, DrawVariant::Additive,
                                 DrawVariant::AlphaScaled, DrawVariant::Silhouette};

void DrawAs(const Model& model, DrawVariant variant) {
  switch (variant) {
    case DrawVariant::Plain: model.Draw(); break;
    case DrawVariant::Additive: model.DrawAdditive(); break;
    case DrawVariant::AlphaScaled: model.DrawAlphaScaled(); break;
    case DrawVariant::Silhouette: model.DrawSilhouette(); break;
  }
}

// Filled by RecordDraw and cleared by the test before each draw, so it holds the calls of one
// draw.
std::vector<DrawVariant> hookCalls;
void RecordDraw(const Model&, DrawVariant variant) { hookCalls.push_back(variant); }

TEST_F(DrawTest, MeshWithoutMaterialInheritsThePreviousOneAndItStaysCurrent) {
  Ms3dModel model;
  Build(HalfWithoutMaterial(), &model);
  model.Draw();
  EXPECT_EQ(Pixel(8, 16), (std::vector<int>{255, 0, 0}));
  // The right half has no material of its own and comes out red because the left mesh's material
  // is still set in GL.
  EXPECT_EQ(Pixel(24, 16), (std::vector<int>{255, 0, 0}));
  float emission[4];
  glGetMaterialfv(GL_FRONT, GL_EMISSION, emission);
  EXPECT_EQ(emission[0], 1.0f);
}

TEST_F(DrawTest, SilhouetteIsBlackUnderAnyLight) {
  // Full ambient light on a material that is white in every term would saturate to white, so a
  // black pixel shows that the silhouette overrides all of them.
  const float bright[4] = {1, 1, 1, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, bright);
  glLightfv(GL_LIGHT0, GL_AMBIENT, bright);
  Ms3dFixture fixture;
  fixture.AddSquare(0, 0, 1, 1, 0);
  Ms3dFixture::Material material = Glowing(1, 1, 1);
  for (float* colour : {material.ambient, material.diffuse, material.specular})
    colour[0] = colour[1] = colour[2] = 1;
  // GL's default shininess is 0, so reading 5 afterwards shows that the value came from Draw and
  // survived the silhouette.
  material.shininess = 5;
  fixture.materials = {material};
  Ms3dModel model;
  Build(fixture, &model);
  model.Draw();  // leaves a bright material current
  model.DrawSilhouette();
  EXPECT_EQ(Pixel(16, 16), (std::vector<int>{0, 0, 0}));
  float shininess = 0;
  glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
  EXPECT_EQ(shininess, 5.0f);  // untouched by the silhouette
}

TEST_F(DrawTest, BlendingVariantsBlendByLitAlphaAndLeaveBlendingOff) {
  Ms3dFixture fixture;
  fixture.AddSquare(0, 0, 1, 1, 0);
  fixture.materials = {Glowing(0.5f, 0, 0, 0.5f)};
  Ms3dModel model;
  Build(fixture, &model);

  // Turned on beforehand so that the check sees the variant switch blending off, not merely leave
  // it as it was.
  glEnable(GL_BLEND);
  model.DrawAdditive();  // 0.2 + 0.5 * 0.5
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // Red is 0.2 + 0.5 * 0.5 = 0.45, or about 115. The model has no green, so that channel keeps the
  // background's 51.
  EXPECT_NEAR(Pixel(16, 16)[0], 115, 2);
  EXPECT_NEAR(Pixel(16, 16)[1], 51, 2);

  glEnable(GL_BLEND);
  model.DrawAlphaScaled();  // 0.5 * 0.5, the background dropped
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // 0.25 * 255 is about 64; green falls to 0 because the destination factor is zero.
  EXPECT_NEAR(Pixel(16, 16)[0], 64, 2);
  EXPECT_EQ(Pixel(16, 16)[1], 0);

  GLint source = 0, destination = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  // The blend function is not restored: the last blending draw's factors stay set even though
  // blending is off.
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(destination, GL_ZERO);

  glEnable(GL_BLEND);
  model.Draw();
  model.DrawSilhouette();
  EXPECT_TRUE(glIsEnabled(GL_BLEND));  // the other two leave it alone
}

TEST_F(DrawTest, TexturingComesBackAsItWasForEveryVariantAndPath) {
  TempFolder folder;
  WriteFile("data/six.bmp", WriteBmp(SixColourPicture(), BmpFormat{}));
  Ms3dFixture fixture = HalfWithoutMaterial();
  fixture.materials[0].texture = "six.bmp";
  // With this the model has a textured, an inheriting and an untextured mesh, so texturing has to
  // change part-way through a draw.
  fixture.materials.push_back(Glowing(0, 1, 0));  // untextured
  fixture.AddSquare(0, 0, 1, 0.5f, 1);
  Ms3dModel model;
  Build(fixture, &model);
  // Build only parses. Textures are loaded separately, and a non-zero name confirms that this one
  // reached GL.
  model.LoadMaterialTextures();
  ASSERT_NE(model.materials[0].texture, 0u);

  SetModelDrawHook(RecordDraw);
  for (ModelDrawPath path : {ModelDrawPath::Literal, ModelDrawPath::Compiled}) {
    SetModelDrawPath(path);
    for (bool enabled : {true, false}) {
      for (DrawVariant variant : kVariants) {
        if (enabled) glEnable(GL_TEXTURE_2D);
        else glDisable(GL_TEXTURE_2D);
        hookCalls.clear();
        DrawAs(model, variant);
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), enabled ? GL_TRUE : GL_FALSE);
        // The hook must fire exactly once per draw, with the right variant, on both paths.
        EXPECT_EQ(hookCalls, std::vector<DrawVariant>{variant});
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
      }
    }
  }
  // TearDown does not reset the hook, so it is removed here to keep later tests from recording
  // draws.
  SetModelDrawHook(nullptr);
}

TEST_F(DrawTest, EmptyModelDrawsNothingAndChangesOnlyBlending) {
  Ms3dFixture fixture;
  fixture.AddSquare(0, 0, 1, 1, 0);
  fixture.materials = {Glowing(1, 1, 1)};
  // Vertices, triangles and a white material remain but no mesh uses them; `empty` was never
  // parsed at all. Both must paint nothing.
  fixture.groups.clear();
  Ms3dModel zeroGroups, empty;
  Build(fixture, &zeroGroups);
  for (const Model* model : {static_cast<const Model*>(&zeroGroups), static_cast<const Model*>(&empty)}) {
    for (ModelDrawPath path : {ModelDrawPath::Literal, ModelDrawPath::Compiled}) {
      SetModelDrawPath(path);
      for (DrawVariant variant : kVariants) {
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        DrawAs(*model, variant);
        if (variant == DrawVariant::Silhouette) model->DrawFlattenedSilhouette();
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        // The two blending variants switch blending off even when there is nothing to draw.
        const bool blends = variant == DrawVariant::Additive || variant == DrawVariant::AlphaScaled;
        EXPECT_EQ(glIsEnabled(GL_BLEND), blends ? GL_FALSE : GL_TRUE);
      }
    }
  }
  // Still the background grey of 51 after all those draws; the glowing white material would have
  // shown.
  EXPECT_EQ(Pixel(16, 16), (std::vector<int>{51, 51, 51}));
}

// A pin-like lathe (head, neck, belly, base) of seven sides, its faces
// outward.
Ms3dFixture SevenSidedLathe() {
  // Radius and height of each ring, top to bottom. Ring r, side k is vertex r * 7 + k, and the
  // first ring's seven vertices fall on one point because its radius is 0.
  const float rings[][2] = {{0, 1}, {0.5f, 0.85f}, {0.3f, 0.65f}, {0.9f, 0.3f}, {0.4f, 0}};
  const int sides = 7;
  Ms3dFixture fixture;
  for (const auto& ring : rings)
    for (int k = 0; k < sides; ++k) {
      const float a = 6.2831853f * k / sides;
      Ms3dFixture::Vertex v;
      v.position[0] = ring[0] * std::sin(a);
      v.position[1] = ring[1];
      v.position[2] = ring[0] * std::cos(a);
      fixture.vertices.push_back(v);
    }
  auto add = [&](int a, int b, int c) {
    const float* p[3] = {fixture.vertices[a].position, fixture.vertices[b].position,
                         fixture.vertices[c].position};
    float u[3], w[3];
    for (int i = 0; i < 3; ++i) u[i] = p[1][i] - p[0][i], w[i] = p[2][i] - p[0][i];
    const float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                        u[0] * w[1] - u[1] * w[0]};
    Ms3dFixture::Triangle t;
    // A face points outward when its normal leans the same way from the axis as its corners do;
    // the corner sum is three times the centre, and only the sign counts. The small upward term
    // settles faces for which that product is zero. Faces that fail have b and c swapped, which
    // reverses the winding.
    const bool outward = n[0] * (p[0][0] + p[1][0] + p[2][0]) +
                             n[2] * (p[0][2] + p[1][2] + p[2][2]) + n[1] * 1e-3f >
                         0;
    t.vertices[0] = static_cast<uint16_t>(a);
    t.vertices[1] = static_cast<uint16_t>(outward ? b : c);
    t.vertices[2] = static_cast<uint16_t>(outward ? c : b);
    fixture.triangles.push_back(t);
  };
  for (int r = 0; r + 1 < 5; ++r)
    for (int k = 0; k < sides; ++k) {
      // The modulo joins the last side to the first: for r = 1, k = 6 the corners are a = 13, b =
      // 7, c = 14, d = 20.
      const int a = r * sides + k, b = r * sides + (k + 1) % sides;
      const int c = (r + 1) * sides + (k + 1) % sides, d = (r + 1) * sides + k;
      // In the top band a and b are the same point, so that triangle would have no area. The lathe
      // has 7 + 3 * 14 = 49 triangles.
      if (r > 0) add(a, b, c);
      add(a, c, d);
    }
  Ms3dFixture::Group group;
  // All triangles go into one group, so the model has a single mesh and the compiled path a single
  // hull to find.
  for (size_t i = 0; i < fixture.triangles.size(); ++i)
    group.triangles.push_back(static_cast<uint16_t>(i));
  fixture.groups = {group};
  fixture.materials = {Glowing(1, 1, 1)};
  return fixture;
}

// Flattened onto the floor and turned about its axis, seen from above at a
// slant: the compiled path's fan over the hull shades exactly the pixels the
// flattened faces do, and an upright turn of any angle keeps it so.
TEST_F(DrawTest, FlattenedSilhouetteCoversWhatTheFlattenedFacesCover) {
  Ms3dModel model;
  Build(SevenSidedLathe(), &model);
  // A side spans 360 / 7, about 51.4 degrees, so 13 and 200 do not turn the lathe onto itself and
  // the outline really changes.
  for (float turn : {0.0f, 13.0f, 200.0f}) {
    const std::vector<std::vector<uint8_t>> pictures = FlattenedPictures(model, turn);
    EXPECT_EQ(pictures[0], pictures[1]) << turn;
    int shadowed = 0;
    // Steps over RGB triples; a red value of 0 is shadow, as the background has 51.
    for (size_t i = 0; i < pictures[0].size(); i += 3) shadowed += pictures[0][i] == 0;
    // Two pictures with no shadow in them would also be equal, so some must be there.
    EXPECT_GT(shadowed, 20) << turn;
  }
}

// A damaged file's corner that is no finite number leaves the mesh no hull to
// order: the compiled path then draws the mesh's own faces, as the literal
// path does, and never sorts on it.
TEST_F(DrawTest, FlattenedSilhouetteWithoutAFiniteCornerDrawsTheMeshsOwnFaces) {
  for (float damage : {std::nanf(""), INFINITY, -INFINITY}) {
    Ms3dFixture fixture = SevenSidedLathe();
    // One corner loses its x and another its z, the two directions that remain once the model is
    // flattened.
    fixture.vertices[3 * 7 + 2].position[0] = damage;  // on the widest ring
    fixture.vertices[3 * 7 + 5].position[2] = damage;
    Ms3dModel model;
    Build(fixture, &model);
    const std::vector<std::vector<uint8_t>> pictures = FlattenedPictures(model, 0);
    EXPECT_EQ(pictures[0], pictures[1]) << damage;
  }
}

// A lit, textured scene with a mesh that inherits: both paths must agree on
// the picture and on the state they leave behind.
TEST_F(DrawTest, CompiledPathDrawsWhatTheLiteralWalkDraws) {
  TempFolder folder;
  WriteFile("data/six.bmp", WriteBmp(SixColourPicture(), BmpFormat{}));
  Ms3dFixture fixture;
  fixture.AddSquare(0.1f, 0.1f, 0.6f, 0.9f, 0);
  // Overlaps its neighbours and has no material, so both the drawing order and the inherited
  // material affect the picture.
  fixture.AddSquare(0.5f, 0.2f, 0.95f, 0.7f, 255);
  fixture.AddSquare(0.3f, 0.0f, 0.8f, 0.4f, 1);
  // Normals tilt by 0, 0.3 or 0.6 from one triangle to the next, so lighting differs between faces
  // and a mixed-up normal would show.
  for (int i = 0; i < static_cast<int>(fixture.triangles.size()); ++i)
    for (auto& n : fixture.triangles[i].normals) n[0] = 0.3f * (i % 3), n[1] = -0.2f, n[2] = 1;
  Ms3dFixture::Material textured, plain;
  textured.texture = "six.bmp";
  textured.specular[0] = textured.specular[1] = 0.7f;
  textured.shininess = 20;
  plain.diffuse[2] = 0.3f;
  fixture.materials = {textured, plain};
  Ms3dModel model;
  Build(fixture, &model);
  model.LoadMaterialTextures();

  std::vector<std::vector<uint8_t>> pictures;
  std::vector<std::vector<float>> states;
  for (ModelDrawPath path : {ModelDrawPath::Literal, ModelDrawPath::Compiled}) {
    SetModelDrawPath(path);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    // Turns the scene 20 degrees about the centre of the square. The push and pop give both paths
    // the same starting matrix.
    glTranslatef(0.5f, 0.5f, 0);
    glRotatef(20, 0, 0, 1);
    glTranslatef(-0.5f, -0.5f, 0);
    // Drawn over one another without clearing, so state left behind by one variant can affect the
    // next; the final plain Draw is what the state check below sees.
    for (DrawVariant variant : kVariants) DrawAs(model, variant);
    model.Draw();
    glPopMatrix();
    pictures.push_back(gl_.Pixels());

    // Slots 0 to 2 take the normal and 3 to 6 the four texture coordinates; 7 packs the three
    // array switches as bits, 8 is the bound texture and 9 the shininess.
    std::vector<float> state(8);
    glGetFloatv(GL_CURRENT_NORMAL, &state[0]);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, &state[3]);
    state.resize(10);
    state[7] = glIsEnabled(GL_VERTEX_ARRAY) + 2 * glIsEnabled(GL_NORMAL_ARRAY) +
               4 * glIsEnabled(GL_TEXTURE_COORD_ARRAY);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    state[8] = static_cast<float>(bound);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &state[9]);
    states.push_back(state);
  }
  EXPECT_EQ(states[0], states[1]);
  // Equal states could both have arrays left on; 0 means that vertex, normal and texture
  // coordinate arrays are all off.
  EXPECT_EQ(states[1][7], 0.0f);
  ASSERT_EQ(pictures[0].size(), pictures[1].size());
  int worst = 0;
  for (size_t i = 0; i < pictures[0].size(); ++i)
    worst = std::max(worst, std::abs(pictures[0][i] - pictures[1][i]));
  // Small rounding differences between the paths are allowed here, unlike in the flattened
  // silhouettes, which must match exactly.
  EXPECT_LE(worst, 2);
}

}  // namespace

namespace {

// Lighting is on but no light is, which is enough for the glowing material: its emission alone
// gives the colour.
void SetUpView(int size) {
  glViewport(0, 0, size, size);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1, 0, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_LIGHTING);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Display lists live in one context; a model drawn in a second one, where its
// old list names already hold other lists, must still draw itself.
TEST(CompiledDraw, FollowsTheContextAndNestsInTheCallersLists) {
  ASSERT_EQ(GetModelDrawPath(), ModelDrawPath::Compiled);
  Ms3dModel model;
  Ms3dFixture fixture;
  fixture.AddSquare(0, 0, 1, 1, 0);
  fixture.materials = {Glowing(1, 0, 0)};
  const std::vector<uint8_t> bytes = fixture.Bytes();
  // Parsed once, before either context exists; the same model is then drawn in both.
  ASSERT_TRUE(ParseMs3d(bytes.data(), bytes.size(), nullptr, &model, nullptr));
  uint8_t rgb[3];
  {
    // The inner scope destroys the first context before the second is made.
    HeadlessGl first(16, 16);
    SetUpView(16);
    model.Draw();
    first.PixelAt(8, 8, rgb);
    EXPECT_EQ(rgb[0], 255);
  }
  // Makes the model forget what it compiled in the first context, whose list names mean nothing in
  // the next one.
  DropCompiledGeometry();
  HeadlessGl second(16, 16);
  SetUpView(16);
  // Fills 64 names with empty lists. A model still calling an old name among them would draw
  // nothing, and the pixel would stay at the clear colour.
  const GLuint taken = glGenLists(64);
  for (GLuint i = 0; i < 64; ++i) {
    glNewList(taken + i, GL_COMPILE);
    glEndList();
  }
  model.Draw();
  second.PixelAt(8, 8, rgb);
  EXPECT_EQ(rgb[0], 255);

  const GLuint mine = glGenLists(1);
  // GL_COMPILE records without drawing, so after the clear the red pixel can come only from
  // calling the list. Lists cannot be defined inside one another: a glNewList issued by Draw here
  // would raise GL_INVALID_OPERATION, which the closing glGetError would report.
  glNewList(mine, GL_COMPILE);
  model.Draw();
  glEndList();
  glClear(GL_COLOR_BUFFER_BIT);
  glCallList(mine);
  second.PixelAt(8, 8, rgb);
  EXPECT_EQ(rgb[0], 255);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
