#include "game/menus/draw/bowler_standings.h"

#include <GL/gl.h>

#include <cstdio>

#include "game/assets/outline_text.h"

namespace {

constexpr const char* kOrdinals[kMaxBowlers] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};

// The strip is laid out on a screen 768 high, as wide as the screen's shape
// makes it, so its letters keep their shape at every resolution.
constexpr float kLayoutHeight = 768;
constexpr float kMargin = 16;
// The monitor panel hangs this far down from the top edge at slide 0.
constexpr float kPanelDepth = 120;
constexpr float kNameScale = 34;
constexpr float kEntryScale = 26;
constexpr float kRowStep = 26;
constexpr float kEntryGap = 28;
constexpr int kEntriesPerRow = 3;
// Unlit for the others, lit for the bowler who is up.
constexpr int16_t kPlainTexture = 3;
constexpr int16_t kLitTexture = 2;
constexpr float kRim = 1.5f;

bool Company(const FrameView& view) { return view.bowlerCount > 1 && view.bowlerCount <= kMaxBowlers; }

// A dark rim around each letter keeps the text readable over the hall.
void PrintRimmed(int16_t texture, float x, float y, float scale, const char* text) {
  static const float kDirections[8][2] = {{1, 0},  {0.7f, 0.7f},   {0, 1},  {-0.7f, 0.7f},
                                          {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};
  for (const auto& d : kDirections)
    PrintOutlineText(0, 0, x + kRim * d[0], y + kRim * d[1], scale, 0, "%s", text);
  PrintOutlineText(texture, 1, x, y, scale, 0, "%s", text);
}

float LayoutWidth() {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (viewport[2] <= 0 || viewport[3] <= 0) return kLayoutHeight * 4 / 3;
  return kLayoutHeight * static_cast<float>(viewport[2]) / static_cast<float>(viewport[3]);
}

void EntryText(const FrameView& view, int place, char* text, int size) {
  const int bowler = view.bowlerStandings[place];
  char name[16];
  BowlerName(view, bowler, name, sizeof name);
  snprintf(text, static_cast<size_t>(size), "%s %s %d", kOrdinals[place], name, view.bowlerRunningTotals[bowler]);
}

// The widest row of entries at scale 1, with its gaps.
float WidestRow(const FrameView& view, float gap) {
  float widest = 0;
  for (int first = 0; first < view.bowlerCount; first += kEntriesPerRow) {
    float width = 0;
    for (int place = first; place < first + kEntriesPerRow && place < view.bowlerCount; ++place) {
      char text[32];
      EntryText(view, place, text, sizeof text);
      width += OutlineTextWidth(text) + (place > first ? gap : 0);
    }
    if (width > widest) widest = width;
  }
  return widest;
}

void DrawStrip(const FrameView& view, float width, float top) {
  char name[16];
  BowlerName(view, view.currentBowler, name, sizeof name);
  const float nameWidth = OutlineTextWidth(name);
  const float rowWidth = WidestRow(view, kEntryGap / kEntryScale);
  // Shrink everything together when the screen is too narrow for it.
  const float room = width - 3 * kMargin;
  const float wanted = nameWidth * kNameScale + rowWidth * kEntryScale;
  const float fit = wanted > room && wanted > 0 ? room / wanted : 1;
  const float nameScale = kNameScale * fit, entryScale = kEntryScale * fit;
  PrintRimmed(kLitTexture, kMargin + 0.5f * nameWidth * nameScale, top - 0.9f * nameScale, nameScale, name);
  for (int first = 0; first < view.bowlerCount; first += kEntriesPerRow) {
    const float y = top - 0.9f * kEntryScale * fit - kRowStep * fit * static_cast<float>(first / kEntriesPerRow);
    float right = width - kMargin;
    const int last = first + kEntriesPerRow < view.bowlerCount ? first + kEntriesPerRow : view.bowlerCount;
    for (int place = last - 1; place >= first; --place) {
      char text[32];
      EntryText(view, place, text, sizeof text);
      const float w = OutlineTextWidth(text) * entryScale;
      const bool up = view.bowlerStandings[place] == view.currentBowler;
      PrintRimmed(up ? kLitTexture : kPlainTexture, right - 0.5f * w, y, entryScale, text);
      right -= w + kEntryGap * fit;
    }
  }
}

}  // namespace

void BowlerName(const FrameView& view, int bowler, char* text, int size) {
  const char* initials = bowler >= 0 && bowler < kMaxBowlers ? view.bowlerInitials[bowler] : "";
  bool known = false;
  char shown[4] = {};
  for (int i = 0; i < 3 && bowler >= 0 && bowler < kMaxBowlers; ++i) {
    const unsigned char c = static_cast<unsigned char>(initials[i]);
    shown[i] = c >= 32 && c < 127 ? static_cast<char>(c) : ' ';
    known = known || (c > 32 && c < 127);
  }
  if (known)
    snprintf(text, static_cast<size_t>(size), "%s", shown);
  else
    snprintf(text, static_cast<size_t>(size), "Bowler %d", bowler + 1);
}

void DrawBowlerStrip(const FrameView& view) {
  if (!Company(view)) return;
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
  DrawStrip(view, width, kLayoutHeight - kPanelDepth + view.drawnScoreSheetSlide);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
}

void DrawFinalStandings(const FrameView& view) {
  if (!Company(view)) return;
  for (int place = 0; place < view.bowlerCount; ++place) {
    char text[32];
    EntryText(view, place, text, sizeof text);
    const bool winner = place == 0;
    const float y = winner ? 52.0f : 44.0f - 6.0f * static_cast<float>(place - 1);
    PrintOutlineText(winner ? 1 : 3, 1, 0, y, winner ? 8.0f : 5.5f, 0, "%s", text);
  }
}
