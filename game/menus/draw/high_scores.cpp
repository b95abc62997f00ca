/*
 * Draws the high score table from the frame's view. Each row is formatted into one string and
 * printed centred on kRowX. The star and the bowler's name beside it are placed by measuring that
 * same string, so they must be given the text and scale the row was printed with.
 */
#include <cstdio>

#include "game/assets/outline_text.h"
#include "game/menus/high_scores.h"
#include "game/menus/draw/bowler_standings.h"
#include "game/menus/draw/menu_drawing.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

namespace {

constexpr const char* kOrdinals[10] = {"1st", "2nd", "3rd", "4th", "5th",
                                       "6th", "7th", "8th", "9th", "10th"};

constexpr float kRowX = -1;

// A star just after the score: this row's replay, played again, comes to it.
void DrawProvenMark(const char* rowText, float y, float scale) {
  // The width is in ems, so a row 8 ems wide at scale 4 ends at -1 + 16 = 15, and the star is
  // centred at 16.4.
  const float rowEnd = kRowX + 0.5f * OutlineTextWidth(rowText) * scale;
  PrintOutlineText(2, 1, rowEnd + 0.35f * scale, y - 0.05f * scale, 1.1f * scale, 0, "*");
}

// With several bowlers, whose initials the row takes, just before it.
void DrawWhoseEntry(const FrameView& view, const char* rowText, float y, float scale) {
  if (view.bowlerCount < 2 || view.entryBowler < 0 || view.entryBowler >= kMaxBowlers) return;
  char name[16];
  BowlerName(view, view.entryBowler, name, sizeof name);
  const float rowStart = kRowX - 0.5f * OutlineTextWidth(rowText) * scale;
  const float nameScale = 0.6f * scale;
  // For that row, starting at -17, a name 3 ems wide at scale 2.4 is centred at -17 - 2.4 - 3.6 =
  // -23.
  const float centre = rowStart - 0.6f * scale - 0.5f * OutlineTextWidth(name) * nameScale;
  PrintOutlineText(2, 1, centre, y, nameScale, 0, "%s", name);
}

void DrawScoreRow(const FrameView& view, int row) {
  const FrameView& s = view;
  const char* initials = s.highScoreInitials[row];
  // The larger top row gets a wider gap: 9, then 4.5, then 2.5 lower each time down to -15.5,
  // which stays above "Done" at -18.
  const float y = row == 0 ? 9.0f : 7.0f - 2.5f * row;
  const float scale = row == 0 ? 5.0f : 4.0f;
  char text[32];
  snprintf(text, sizeof text, "%4s %c%c%c %3d", kOrdinals[row], PrintableInitial(initials[0]),
           PrintableInitial(initials[1]), PrintableInitial(initials[2]), s.highScores[row]);
  // The row goes through "%s", so a percent sign among the initials would be printed and not read
  // as a format.
  PrintOutlineText(row == s.entryRow ? 1 : 3, 1, kRowX, y, scale, 0, "%s", text);
  if (s.highScoreProven[row] == 1) DrawProvenMark(text, y, scale);
  if (row == s.entryRow) DrawWhoseEntry(view, text, y, scale);
}

}  // namespace

void DrawHighScores(const FrameView& view) {
  DrawMenuHeading(view, "High Scores");
  for (int row = 0; row < 10; ++row) DrawScoreRow(view, row);
  DrawMenuItem("Done", 0, -18, 3.25f, true);
  DrawCursorReadout(view, -5);
  DrawMenuCursor(view);
  if (assets.highScoreBackdropModel) DrawMenuBackdrop(view, *assets.highScoreBackdropModel);
}
