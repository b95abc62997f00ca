/*
 * Draws the score panel, then the marks and running total of each frame reached so far, as number
 * plates placed by translation. Each helper takes back its own move, so offsets don't add up from
 * one plate to the next.
 */
#include "game/render/score_monitor.h"

#include <GL/gl.h>

#include "game/assets/draw_slot.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

namespace {

constexpr float kFrameWidth = 96;
constexpr float kCellWidth = 28;
constexpr float kMarkRow = -24;
constexpr float kTotalRow = -75;
void DrawPlateAt(int plate, float x, float y) {
  glTranslatef(x, y, 0);
  DrawSlot(assets.monitorNumberModels[plate], DrawVariant::Plain);
  glTranslatef(-x, -y, 0);
}

// -1 is an empty cell; anything else outside the 13 plates is not a mark.
void DrawMark(int16_t mark, float x) {
  if (mark < 0 || mark > 12) return;
  DrawPlateAt(mark, x, kMarkRow);
}

void DrawTotalAt(int16_t total, float x) {
  if (total == -1) return;
  glTranslatef(x, kTotalRow, 0);
  DrawNumber(total);
  glTranslatef(-x, -kTotalRow, 0);
}

void DrawFrameScore(const FrameView& view, int l) {
  const FrameView& s = view;
  const float origin = kFrameWidth * static_cast<float>(l);
  // Two marks a frame: l = 3 reads ballMarks[6] and [7] and draws them at x 304 and 360.
  DrawMark(s.ballMarks[2 * l], origin + 16);
  DrawMark(s.ballMarks[2 * l + 1], origin + 72);
  // The tenth frame has a third mark, at x 976, and its total moves from 880 to 920.
  if (l == 9) DrawMark(s.ballMarks[20], kFrameWidth * 9 + 112);
  DrawTotalAt(s.frameTotals[l], l == 9 ? kFrameWidth * 9 + 56 : origin + 16);
}

}  // namespace

void DrawNumber(int16_t n) {
  if (n < 0) return;
  // The tests look at n, not at the digit, so inner zeros stay: 105 draws 1, 0, 5, while 7 draws
  // one plate at x 56. Thousands are dropped.
  if (n > 99) DrawPlateAt((n / 100) % 10, 0, 0);
  if (n > 9) DrawPlateAt((n / 10) % 10, kCellWidth, 0);
  DrawPlateAt(n % 10, 2 * kCellWidth, 0);
}

void DrawScoreMonitor(const FrameView& view) {
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, kMonitorLayoutWidth, 0, kMonitorLayoutHeight, -50, 50);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // With no slide the origin is y 768, so marks sit at 744 and totals at 693.
  glTranslatef(0, view.drawnScoreSheetSlide + kMonitorLayoutHeight, 0);
  DrawSlot(assets.monitorScreenModel, DrawVariant::Plain);
  // Ten frames at most, whatever frameIndex holds after the last ball.
  const int last = view.frameIndex < 9 ? view.frameIndex : 9;
  for (int l = 0; l <= last; ++l) DrawFrameScore(view, l);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glEnable(GL_DEPTH_TEST);
}
