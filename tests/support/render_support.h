// Shared fixtures for the in-game drawing tests: hand-made models in every
// catalogue slot, a recorder behind the model draw hook, and a small OSMesa
// context with the renderer's baseline GL state.
#pragma once

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "game/assets/model.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"
#include "platform/headless/headless_gl.h"

// A model that loads nothing: draw calls reach the hook and draw no pixels.
class EmptyModel : public Model {
 public:
  bool Load(const char*, const char*) override { return true; }
};

// One untextured square of side `size` on the y = 0 plane (facing up), in one
// material whose colours are `rgb`.
class SquareModel : public Model {
 public:
  SquareModel(float size, const float rgb[3]);
  bool Load(const char*, const char*) override { return true; }
};

// Every slot gets its own EmptyModel.
void FillCatalogueWithEmptyModels();

struct DrawRecord {
  const Model* model;
  DrawVariant variant;
  float modelview[16];
};

// Installs the hook for the recorder's lifetime; one record per draw call.
class DrawRecorder {
 public:
  DrawRecorder();
  ~DrawRecorder();
  const std::vector<DrawRecord>& records() const { return records_; }
  int Count(const std::unique_ptr<Model>& slot) const;
  int Count(const std::unique_ptr<Model>& slot, DrawVariant variant) const;
  std::vector<DrawRecord> Of(const std::unique_ptr<Model>& slot) const;
  void Clear() { records_.clear(); }

 private:
  static void Hook(const Model& model, DrawVariant variant);
  std::vector<DrawRecord> records_;
};

// The baseline GL state of the renderer set-up (depth test, lighting with
// light 1, culling, texturing) on a fresh context with a 45 degree projection.
void SetBaselineGlState(int width, int height);

// The view the drawing tests draw from, in place of the frame's own.
extern FrameView frameView;

// Fresh drawing state: game and frameView at their defaults.
void ResetDrawingState();

// Modelview helpers.
void CurrentModelview(float m[16]);
int StackDepth(GLenum which);
