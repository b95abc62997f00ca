#include "game/render/panel_cover.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/assets/asset_catalogue.h"
#include "game/assets/model.h"
#include "game/render/bowler_arm.h"
#include "game/render/score_monitor.h"

namespace {

struct Triangle2 {
  float x[3], y[3];
};

float Cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

float SignedArea(const Triangle2& t) {
  return 0.5f * Cross(t.x[1] - t.x[0], t.y[1] - t.y[0], t.x[2] - t.x[0], t.y[2] - t.y[0]);
}

// True when some edge of either triangle separates them (touching edges
// count as apart): their insides do not overlap.
bool Apart(const Triangle2& a, const Triangle2& b) {
  for (const Triangle2* t : {&a, &b}) {
    for (int e = 0; e < 3; ++e) {
      const float nx = t->y[(e + 1) % 3] - t->y[e], ny = t->x[e] - t->x[(e + 1) % 3];
      float lowA = 1e30f, highA = -1e30f, lowB = 1e30f, highB = -1e30f;
      for (int k = 0; k < 3; ++k) {
        const float pa = nx * a.x[k] + ny * a.y[k], pb = nx * b.x[k] + ny * b.y[k];
        lowA = std::min(lowA, pa);
        highA = std::max(highA, pa);
        lowB = std::min(lowB, pb);
        highB = std::max(highB, pb);
      }
      const float slack = 1e-4f * (std::fabs(nx) + std::fabs(ny));
      if (highA <= lowB + slack || highB <= lowA + slack) return true;
    }
  }
  return false;
}

struct PanelShape {
  bool tiles = false;  // its triangles tile [x0, x1] x [y0, y1], all facing the eye
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// Every triangle of every mesh, flattened onto the layout plane, must face
// the eye, lie inside their joint bounding box, overlap no other, and fill
// the box's area: then they cover all of it. A few dozen triangles at most,
// checked on every frame that asks, so a replaced panel is never trusted on
// an old answer.
PanelShape ShapeOf(const Model& model) {
  PanelShape shape;
  std::vector<Triangle2> triangles;
  for (int32_t m = 0; m < model.meshCount; ++m) {
    const ModelMesh& mesh = model.meshes[m];
    for (int32_t i = 0; i < mesh.triangleCount; ++i) {
      const ModelTriangle& t = model.triangles[mesh.triangleIndices[i]];
      Triangle2 flat;
      for (int k = 0; k < 3; ++k) {
        flat.x[k] = model.vertices[t.vertexIndices[k]].position[0];
        flat.y[k] = model.vertices[t.vertexIndices[k]].position[1];
      }
      triangles.push_back(flat);
    }
  }
  if (triangles.empty() || triangles.size() > 256) return shape;
  shape.x0 = shape.y0 = 1e30f;
  shape.x1 = shape.y1 = -1e30f;
  double area = 0;
  for (const Triangle2& t : triangles) {
    const float a = SignedArea(t);
    if (!(a > 0)) return shape;  // seen from behind, culled, or degenerate
    area += a;
    for (int k = 0; k < 3; ++k) {
      shape.x0 = std::min(shape.x0, t.x[k]);
      shape.x1 = std::max(shape.x1, t.x[k]);
      shape.y0 = std::min(shape.y0, t.y[k]);
      shape.y1 = std::max(shape.y1, t.y[k]);
    }
  }
  for (size_t i = 0; i < triangles.size(); ++i)
    for (size_t j = i + 1; j < triangles.size(); ++j)
      if (!Apart(triangles[i], triangles[j])) return shape;
  const double box = static_cast<double>(shape.x1 - shape.x0) * (shape.y1 - shape.y0);
  shape.tiles = box > 0 && std::fabs(area - box) <= 1e-5 * box;
  return shape;
}

}  // namespace

int ScorePanelCoveredFromRow(const FrameView& view) {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int top = viewport[1] + viewport[3];
  const Model* panel = assets.monitorScreenModel.get();
  if (!panel || viewport[3] <= 0) return top;
  const PanelShape shape = ShapeOf(*panel);
  if (!shape.tiles || shape.x0 > 0 || shape.x1 < kMonitorLayoutWidth) return top;
  const float origin = view.drawnScoreSheetSlide + kMonitorLayoutHeight;
  const float perUnit = static_cast<float>(viewport[3]) / kMonitorLayoutHeight;
  const float bottom = static_cast<float>(viewport[1]) + (origin + shape.y0) * perUnit;
  const float upper = static_cast<float>(viewport[1]) + (origin + shape.y1) * perUnit;
  if (!(upper >= static_cast<float>(top)) || !std::isfinite(bottom)) return top;
  // Rows whose centres lie above the bottom edge, less one for rounding.
  const float first = std::ceil(bottom - 0.5f) + 1;
  if (!(first < static_cast<float>(top))) return top;
  return std::max(viewport[1], static_cast<int>(first));
}

bool ScissorOutScorePanel(const FrameView& view) {
  if (GetModelDrawPath() != ModelDrawPath::Compiled || view.scoreSheetSlide >= 200) return false;
  const int from = std::max(ScorePanelCoveredFromRow(view), ArmShadowReadTop(view));
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (from <= viewport[1] || from >= viewport[1] + viewport[3]) return false;
  glScissor(viewport[0], viewport[1], viewport[2], from - viewport[1]);
  glEnable(GL_SCISSOR_TEST);
  return true;
}
