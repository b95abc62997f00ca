#include "game/render/hint_overlay.h"

#include <GL/gl.h>

#include "game/assets/outline_text.h"
#include "game/menus/hints.h"

namespace {

constexpr float kLayoutHeight = 768;
constexpr float kMargin = 16;
// Width of one em; the letters stand about a third of it.
constexpr float kHintScale = 28;
constexpr float kBaseline = 22;
// The menus' item textures: the unlit one for advice, the lit one for the
// cue of something happening.
constexpr int16_t kHintTexture = 3;
constexpr int16_t kCueTexture = 2;
constexpr const char* kFastForwardCue = "Fast forward \xBB\xBB";
// A replay is watched, not played: its caption stands where the hint would,
// larger.
constexpr const char* kReplayCaption = "REPLAY";
constexpr float kCaptionScale = 1.6f * kHintScale;

// A dark rim this wide around each letter keeps small text readable over the
// light wood and the dark gutters alike.
constexpr float kRim = 1.5f;

// The text centred on x, on its rim (the shadow texture at eight offsets).
void PrintRimmed(int16_t texture, float x, const char* text, float scale = kHintScale) {
  static const float kDirections[8][2] = {{1, 0},  {0.7f, 0.7f},   {0, 1},  {-0.7f, 0.7f},
                                          {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};
  for (const auto& d : kDirections)
    PrintOutlineText(0, 0, x + kRim * d[0], kBaseline + kRim * d[1], scale, 0, "%s", text);
  PrintOutlineText(texture, 1, x, kBaseline, scale, 0, "%s", text);
}

// PrintOutlineText centres; these put the text's left or right end at x.
void PrintFrom(int16_t texture, float left, const char* text, float scale = kHintScale) {
  PrintRimmed(texture, left + 0.5f * OutlineTextWidth(text) * scale, text, scale);
}

void PrintUpTo(int16_t texture, float right, const char* text) {
  PrintRimmed(texture, right - 0.5f * OutlineTextWidth(text) * kHintScale, text);
}

float LayoutWidth() {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (viewport[2] <= 0 || viewport[3] <= 0) return kLayoutHeight * 4 / 3;
  return kLayoutHeight * static_cast<float>(viewport[2]) / static_cast<float>(viewport[3]);
}

}  // namespace

void DrawHintOverlay(const FrameView& view) {
  const bool replay = view.replayShow.caption != 0;
  const char* hint = HintText(view.hintShown);
  if (!replay && *hint == '\0' && view.fastForwarding == 0) return;
  const float width = LayoutWidth();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, width, 0, kLayoutHeight, -50, 50);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  if (replay)
    PrintFrom(kCueTexture, kMargin, kReplayCaption, kCaptionScale);
  else if (*hint != '\0')
    PrintFrom(kHintTexture, kMargin, hint);
  if (view.fastForwarding) PrintUpTo(kCueTexture, width - kMargin, kFastForwardCue);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
}
