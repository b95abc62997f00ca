#include "game/render/soft_shadow.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/assets/clip_matrix.h"

namespace {

// Stencil bits: where a translucent shadow has fallen this frame, and the
// soft shadow's marks.
constexpr GLuint kShadowFallen = 0x01;
constexpr GLuint kSoftMark = 0x02;

// The blur's picture: an alpha texture at least as large as the part of the
// screen read back, grown when needed.
GLuint blurTexture = 0;
int blurWidth = 0, blurHeight = 0;

bool HasStencil() {
  GLint bits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &bits);
  return bits >= 2;
}

void EndShadowState() {
  glStencilMask(~0u);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
  glEnable(GL_LIGHTING);
}

// Translucent black without lighting: a silhouette takes the current colour.
void BeginBlackBlend(float darkness) {
  glDisable(GL_LIGHTING);
  glColor4f(0, 0, 0, darkness);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
}

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where the floor lands on screen: the clip matrix and the viewport.
struct Projection {
  ClipMatrix clip;
  GLint viewport[4];

  void Clip(float x, float y, float z, float out[4]) const { ToClip(clip, x, y, z, out); }
};

Projection CurrentProjection() {
  Projection p;
  p.clip = CurrentClipMatrix();
  glGetIntegerv(GL_VIEWPORT, p.viewport);
  return p;
}

// The window position of a floor point in front of the eye; false behind it.
bool WindowAt(const Projection& p, float x, float z, float& wx, float& wy) {
  float c[4];
  p.Clip(x, 0, z, c);
  if (c[3] <= 1e-3f) return false;
  wx = static_cast<float>(p.viewport[0]) + (c[0] / c[3] + 1) * 0.5f * static_cast<float>(p.viewport[2]);
  wy = static_cast<float>(p.viewport[1]) + (c[1] / c[3] + 1) * 0.5f * static_cast<float>(p.viewport[3]);
  return true;
}

// The footprint's part of the viewport, widened by `margin` pixels; the whole
// viewport when the footprint reaches behind the eye, empty when all of it is.
ScreenRect FootprintRect(const Projection& p, const ShadowFootprint& f, int margin) {
  const float xs[4] = {f.x0, f.x1, f.x1, f.x0}, zs[4] = {f.z0, f.z0, f.z1, f.z1};
  float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
  int inFront = 0;
  for (int i = 0; i < 4; ++i) {
    float w[2];
    if (!WindowAt(p, xs[i], zs[i], w[0], w[1])) continue;
    ++inFront;
    for (int k = 0; k < 2; ++k) {
      lo[k] = std::min(lo[k], w[k]);
      hi[k] = std::max(hi[k], w[k]);
    }
  }
  const int vx = p.viewport[0], vy = p.viewport[1], vw = p.viewport[2], vh = p.viewport[3];
  ScreenRect r;
  if (inFront == 0) return r;
  int x0 = vx, y0 = vy, x1 = vx + vw, y1 = vy + vh;
  if (inFront == 4) {
    x0 = std::max(x0, static_cast<int>(std::floor(lo[0])) - margin);
    y0 = std::max(y0, static_cast<int>(std::floor(lo[1])) - margin);
    x1 = std::min(x1, static_cast<int>(std::ceil(hi[0])) + margin);
    y1 = std::min(y1, static_cast<int>(std::ceil(hi[1])) + margin);
  }
  if (x1 <= x0 || y1 <= y0) return r;
  r.x = x0;
  r.y = y0;
  r.width = x1 - x0;
  r.height = y1 - y0;
  return r;
}

// How many pixels `distance` lane units across span at the footprint's middle.
int PixelsAcross(const Projection& p, const ShadowFootprint& f, float distance) {
  const float cx = (f.x0 + f.x1) / 2, cz = (f.z0 + f.z1) / 2;
  float ax = 0, ay = 0, bx = 0, by = 0;
  if (!WindowAt(p, cx, cz, ax, ay) || !WindowAt(p, cx + distance, cz, bx, by)) return 1;
  return std::max(1, static_cast<int>(std::lround(std::hypot(bx - ax, by - ay))));
}

// One box pass of radius r along rows (step 1) or columns (step = stride) of
// `count` lines of `length` values, reading `in` and writing `out`; beyond
// the ends counts as 0. Most lines of the footprint's picture hold no mark.
void BoxPass(const std::vector<uint16_t>& in, std::vector<uint16_t>& out, int length, int count,
             int step, int lineStep, int r) {
  const uint32_t perWindow = 65536u / static_cast<uint32_t>(2 * r + 1);
  for (int line = 0; line < count; ++line) {
    const uint16_t* from = in.data() + static_cast<size_t>(line) * static_cast<size_t>(lineStep);
    uint16_t* to = out.data() + static_cast<size_t>(line) * static_cast<size_t>(lineStep);
    auto at = [step](const uint16_t* p, int i) -> uint32_t { return p[static_cast<ptrdiff_t>(i) * step]; };
    uint32_t sum = 0;
    for (int i = 0; i < length; ++i) sum += at(from, i);
    if (sum == 0) {
      for (int i = 0; i < length; ++i) to[static_cast<ptrdiff_t>(i) * step] = 0;
      continue;
    }
    sum = 0;
    for (int i = 0; i <= r && i < length; ++i) sum += at(from, i);
    for (int i = 0; i < length; ++i) {
      to[static_cast<ptrdiff_t>(i) * step] = static_cast<uint16_t>((sum * perWindow) >> 16);
      if (i + r + 1 < length) sum += at(from, i + r + 1);
      if (i - r >= 0) sum -= at(from, i - r);
    }
  }
}

// The blur's working rows, kept between frames: the footprint's picture is
// much the same size every frame, and fresh buffers of that size would be
// new pages from the system each time.
struct BlurBuffers {
  std::vector<uint8_t> stencil, alpha;
  std::vector<uint16_t> a, b;
  void Size(size_t count) {
    stencil.resize(count);
    alpha.resize(count);
    a.resize(count);
    b.resize(count);
  }
};
BlurBuffers blurBuffers;

// The marks inside `rect`, blurred twice by boxes of radius `box` each way, as
// alpha rows `stride` apart.
const std::vector<uint8_t>& BlurredMarks(const ScreenRect& rect, int box, float darkness,
                                         int stride) {
  const size_t count = static_cast<size_t>(stride) * static_cast<size_t>(rect.height);
  BlurBuffers& w = blurBuffers;
  w.Size(count);
  glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE,
               w.stencil.data());
  for (size_t i = 0; i < count; ++i) w.a[i] = (w.stencil[i] & kSoftMark) ? 1024 : 0;
  BoxPass(w.a, w.b, rect.width, rect.height, 1, stride, box);
  BoxPass(w.b, w.a, rect.width, rect.height, 1, stride, box);
  BoxPass(w.a, w.b, rect.height, rect.width, stride, 1, box);
  BoxPass(w.b, w.a, rect.height, rect.width, stride, 1, box);
  const float scale = 255.0f * std::clamp(darkness, 0.0f, 1.0f) / 1024.0f;
  for (size_t i = 0; i < count; ++i)
    w.alpha[i] = static_cast<uint8_t>(static_cast<float>(w.a[i]) * scale + 0.5f);
  return w.alpha;
}

int PowerOfTwoAtLeast(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

// Binds the blur texture, grown to hold `rect`; false when the GL cannot
// make one that large.
bool BindBlurTexture(const ScreenRect& rect) {
  const int width = PowerOfTwoAtLeast(rect.width), height = PowerOfTwoAtLeast(rect.height);
  GLint most = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
  if (width > most || height > most) return false;
  if (blurTexture == 0) glGenTextures(1, &blurTexture);
  if (blurTexture == 0) return false;
  glBindTexture(GL_TEXTURE_2D, blurTexture);
  if (width > blurWidth || height > blurHeight) {
    blurWidth = std::max(width, blurWidth);
    blurHeight = std::max(height, blurHeight);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, blurWidth, blurHeight, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 nullptr);
  }
  return true;
}

// A floor corner whose texture coordinate is its window position in the blur
// texture, given projectively (times the clip w) so that it runs straight
// across the screen and survives clipping at the eye.
void FloorCorner(const Projection& p, const ScreenRect& rect, float x, float z) {
  float c[4];
  p.Clip(x, 0, z, c);
  const float vw = static_cast<float>(p.viewport[2]), vh = static_cast<float>(p.viewport[3]);
  const float s = ((c[0] + c[3]) * 0.5f * vw + static_cast<float>(p.viewport[0] - rect.x) * c[3]) /
                  static_cast<float>(blurWidth);
  const float t = ((c[1] + c[3]) * 0.5f * vh + static_cast<float>(p.viewport[1] - rect.y) * c[3]) /
                  static_cast<float>(blurHeight);
  glTexCoord4f(s, t, 0, c[3]);
  glVertex3f(x, 0, z);
}

// The quads below send their own normal and texture coordinate; what draws
// next without sending them (the menus' text) finds the ones from before.
struct CurrentAttributes {
  float normal[3], texture[4];
  CurrentAttributes() {
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texture);
  }
  ~CurrentAttributes() {
    glNormal3fv(normal);
    glTexCoord4fv(texture);
  }
};

void DrawBlurredFloor(const Projection& p, const ScreenRect& rect, const ShadowFootprint& f) {
  const CurrentAttributes kept;
  glDisable(GL_LIGHTING);
  glColor4f(0, 0, 0, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);  // counter-clockwise seen from above
  glNormal3f(0, 1, 0);
  FloorCorner(p, rect, f.x0, f.z0);
  FloorCorner(p, rect, f.x0, f.z1);
  FloorCorner(p, rect, f.x1, f.z1);
  FloorCorner(p, rect, f.x1, f.z0);
  glEnd();
}

// Where the GL cannot blur: the marks darken their own pixels, edges hard.
void DrawMarkedFloor(const ShadowFootprint& f, float darkness) {
  const CurrentAttributes kept;
  BeginBlackBlend(darkness);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, static_cast<GLint>(kSoftMark), kSoftMark);
  glStencilMask(0);
  glDisable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glNormal3f(0, 1, 0);
  glVertex3f(f.x0, 0, f.z0);
  glVertex3f(f.x0, 0, f.z1);
  glVertex3f(f.x1, 0, f.z1);
  glVertex3f(f.x1, 0, f.z0);
  glEnd();
}

}  // namespace

void BeginTranslucentShadow(float darkness) {
  BeginBlackBlend(darkness);
  if (!HasStencil()) return;
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, static_cast<GLint>(kShadowFallen), kShadowFallen);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glStencilMask(kShadowFallen);
}

void EndTranslucentShadow() { EndShadowState(); }

void BeginSoftShadowMarks(const SoftShadowLook& look) {
  if (!HasStencil()) {
    BeginTranslucentShadow(look.darkness);
    return;
  }
  glDisable(GL_LIGHTING);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, static_cast<GLint>(kSoftMark), kSoftMark);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glStencilMask(kSoftMark);
}

namespace {

// The fade reaches past the marks.
ShadowFootprint Widened(const ShadowFootprint& marked, const SoftShadowLook& look) {
  return {marked.x0 - look.blur, marked.z0 - look.blur, marked.x1 + look.blur,
          marked.z1 + look.blur};
}

// Two box passes of radius b ramp an edge over about 4b pixels.
int BoxRadius(const Projection& p, const ShadowFootprint& footprint, const SoftShadowLook& look) {
  return std::max(1, PixelsAcross(p, footprint, look.blur) / 4);
}

}  // namespace

int SoftShadowReadTop(const ShadowFootprint& marked, const SoftShadowLook& look) {
  const Projection p = CurrentProjection();
  if (!HasStencil()) return p.viewport[1];
  const ShadowFootprint footprint = Widened(marked, look);
  const ScreenRect rect = FootprintRect(p, footprint, 2 * BoxRadius(p, footprint, look) + 1);
  return rect.width > 0 ? rect.y + rect.height : p.viewport[1];
}

void EndSoftShadowMarks(const ShadowFootprint& marked, const SoftShadowLook& look) {
  const ShadowFootprint footprint = Widened(marked, look);
  if (!HasStencil()) {
    EndTranslucentShadow();
    return;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  const Projection p = CurrentProjection();
  const int box = BoxRadius(p, footprint, look);
  const ScreenRect rect = FootprintRect(p, footprint, 2 * box + 1);
  if (rect.width > 0) {
    const GLboolean texturing = glIsEnabled(GL_TEXTURE_2D);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // Rows as the default pack and unpack alignment of 4 lay them out.
    const int stride = (rect.width + 3) & ~3;
    const std::vector<uint8_t>& alpha = BlurredMarks(rect, box, look.darkness, stride);
    if (BindBlurTexture(rect)) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rect.width, rect.height, GL_ALPHA, GL_UNSIGNED_BYTE,
                      alpha.data());
      DrawBlurredFloor(p, rect, footprint);
    } else {
      DrawMarkedFloor(footprint, look.darkness);
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (texturing) glEnable(GL_TEXTURE_2D);
    else glDisable(GL_TEXTURE_2D);
  }
  EndShadowState();
}

void ResetSoftShadow() {
  blurTexture = 0;
  blurWidth = blurHeight = 0;
}
