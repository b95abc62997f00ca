#include "game/menus/draw/bowler_standings.h"

#include <GL/gl.h>

#include <cstdio>

#include "game/assets/outline_text.h"
#include "game/assets/text_overlay.h"

namespace {

constexpr const char* kOrdinals[kMaxBowlers] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};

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

// The final standings: the winner's line larger, under "Game Complete".
constexpr float kFinalTop = 768 - 300;
constexpr float kWinnerScale = 44;
constexpr float kFinalScale = 32;
constexpr float kWinnerStep = 48;
constexpr float kFinalStep = 36;
constexpr float kFinalNameX = 150;   // the names start this far left of the middle
constexpr float kFinalTotalX = 190;  // the totals are centred this far right of it
constexpr float kCardPadding = 18;
constexpr float kCardShade = 0.55f;  // how much of the hall the card darkens

bool Company(const FrameView& view) { return view.bowlerCount > 1 && view.bowlerCount <= kMaxBowlers; }

// Equal totals share a place: the place after everyone with more.
int RankOf(const FrameView& view, int place) {
  const int16_t total = view.bowlerRunningTotals[view.bowlerStandings[place]];
  int rank = 0;
  while (rank < place && view.bowlerRunningTotals[view.bowlerStandings[rank]] > total) ++rank;
  return rank;
}

void EntryText(const FrameView& view, int place, char* text, int size) {
  const int bowler = view.bowlerStandings[place];
  char name[16];
  BowlerName(view, bowler, name, sizeof name);
  snprintf(text, static_cast<size_t>(size), "%s %s: %d", kOrdinals[RankOf(view, place)], name,
           view.bowlerRunningTotals[bowler]);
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
  PrintRimmedText(kLitTexture, kMargin + 0.5f * nameWidth * nameScale, top - 0.9f * nameScale, nameScale, name);
  for (int first = 0; first < view.bowlerCount; first += kEntriesPerRow) {
    const float y = top - 0.9f * kEntryScale * fit - kRowStep * fit * static_cast<float>(first / kEntriesPerRow);
    float right = width - kMargin;
    const int last = first + kEntriesPerRow < view.bowlerCount ? first + kEntriesPerRow : view.bowlerCount;
    for (int place = last - 1; place >= first; --place) {
      char text[32];
      EntryText(view, place, text, sizeof text);
      const float w = OutlineTextWidth(text) * entryScale;
      const bool up = view.bowlerStandings[place] == view.currentBowler;
      PrintRimmedText(up ? kLitTexture : kPlainTexture, right - 0.5f * w, y, entryScale, text);
      right -= w + kEntryGap * fit;
    }
  }
}

}  // namespace

void BowlerName(const FrameView& view, int bowler, char* text, int size) {
  // His initials as typed, the blanks around them dropped; a byte without a
  // glyph is no initial.
  char shown[4] = {};
  int length = 0;
  if (bowler >= 0 && bowler < kMaxBowlers) {
    for (char initial : view.bowlerInitials[bowler]) {
      const unsigned char c = static_cast<unsigned char>(initial);
      if (c > 32 && c < 127) shown[length++] = initial;
      else if (c == 32 && length > 0) shown[length++] = ' ';
    }
  }
  while (length > 0 && shown[length - 1] == ' ') shown[--length] = '\0';
  if (length > 0)
    snprintf(text, static_cast<size_t>(size), "%s", shown);
  else
    snprintf(text, static_cast<size_t>(size), "Bowler %d", bowler + 1);
}

void DrawBowlerStrip(const FrameView& view) {
  if (!Company(view)) return;
  const float width = OverlayLayoutWidth();
  BeginTextOverlay(width);
  DrawStrip(view, width, kOverlayLayoutHeight - kPanelDepth + view.drawnScoreSheetSlide);
  EndTextOverlay();
}


namespace {

// The rows' lowest baseline, as DrawFinalStandings steps them.
float LastFinalRow(const FrameView& view) {
  float y = kFinalTop;
  for (int place = 1; place < view.bowlerCount; ++place)
    y -= RankOf(view, place - 1) == 0 ? kWinnerStep : kFinalStep;
  return y;
}

// A dark, half-clear card under the final standings: over the banners and
// the pins behind them the rimmed letters alone are hard to read.
void DrawFinalCard(const FrameView& view, float centre) {
  const float left = centre - kFinalNameX - (0.6f + OutlineTextWidth("1st")) * kWinnerScale - kCardPadding;
  const float right = centre + kFinalTotalX + 0.5f * OutlineTextWidth("300") * kWinnerScale + kCardPadding;
  const float top = kFinalTop + 0.8f * kWinnerScale + 12;  // clear of "Game Complete"
  const float bottom = LastFinalRow(view) - 0.3f * kFinalScale - kCardPadding;
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0, 0, 0, kCardShade);
  glBegin(GL_QUADS);
  glVertex2f(left, bottom);
  glVertex2f(right, bottom);
  glVertex2f(right, top);
  glVertex2f(left, top);
  glEnd();
  glPopAttrib();
}

}  // namespace

void DrawFinalStandings(const FrameView& view) {
  if (!Company(view) || view.gameOver != 1) return;
  const float width = OverlayLayoutWidth();
  BeginTextOverlay(width);
  // Three columns, so the totals line up: the place, the name, the total.
  const float centre = 0.5f * width;
  DrawFinalCard(view, centre);
  float y = kFinalTop;
  for (int place = 0; place < view.bowlerCount; ++place) {
    const int bowler = view.bowlerStandings[place];
    const int rank = RankOf(view, place);
    // Equal best totals are all winners.
    const bool winner = rank == 0;
    const float scale = winner ? kWinnerScale : kFinalScale;
    if (place > 0) y -= RankOf(view, place - 1) == 0 ? kWinnerStep : kFinalStep;
    const int16_t texture = winner ? kLitTexture : kPlainTexture;
    char name[16], total[8];
    BowlerName(view, bowler, name, sizeof name);
    snprintf(total, sizeof total, "%d", view.bowlerRunningTotals[bowler]);
    const char* ordinal = kOrdinals[rank];
    const float placeWidth = OutlineTextWidth(ordinal) * scale;
    PrintRimmedText(texture, centre - kFinalNameX - 0.6f * scale - 0.5f * placeWidth, y, scale, ordinal);
    PrintRimmedText(texture, centre - kFinalNameX + 0.5f * OutlineTextWidth(name) * scale, y, scale, name);
    PrintRimmedText(texture, centre + kFinalTotalX - 0.5f * OutlineTextWidth(total) * scale, y, scale, total);
  }
  EndTextOverlay();
}
