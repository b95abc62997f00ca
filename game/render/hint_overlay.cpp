#include "game/render/hint_overlay.h"

#include <GL/gl.h>

#include "game/assets/outline_text.h"
#include "game/assets/text_overlay.h"
#include "game/menus/hints.h"

namespace {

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

// The text centred on x, on the hint's baseline, over its rim.
void PrintRimmed(int16_t texture, float x, const char* text, float scale = kHintScale) {
  PrintRimmedText(texture, x, kBaseline, scale, text);
}

// PrintOutlineText centres; these put the text's left or right end at x.
void PrintFrom(int16_t texture, float left, const char* text, float scale = kHintScale) {
  PrintRimmed(texture, left + 0.5f * OutlineTextWidth(text) * scale, text, scale);
}

void PrintUpTo(int16_t texture, float right, const char* text) {
  PrintRimmed(texture, right - 0.5f * OutlineTextWidth(text) * kHintScale, text);
}

}  // namespace

void DrawHintOverlay(const FrameView& view) {
  const bool replay = view.replayShow.caption != 0;
  const char* hint = HintText(view.hintShown);
  if (!replay && *hint == '\0' && view.fastForwarding == 0) return;
  const float width = OverlayLayoutWidth();
  BeginTextOverlay(width);
  if (replay)
    PrintFrom(kCueTexture, kMargin, kReplayCaption, kCaptionScale);
  else if (*hint != '\0')
    PrintFrom(kHintTexture, kMargin, hint);
  if (view.fastForwarding) PrintUpTo(kCueTexture, width - kMargin, kFastForwardCue);
  EndTextOverlay();
}
