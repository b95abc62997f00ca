/*
 * Draws the options screen from the view, building each setting's row as label and current name;
 * optionsRow picks the highlighted item.
 */
#include <cstdio>

#include "game/menus/draw/menu_drawing.h"
#include "game/menus/options_screen.h"
#include "game/shell/state/frame_view.h"
#include "game/assets/asset_catalogue.h"

void DrawOptionsScreen(const FrameView& view) {
  const FrameView& s = view;
  DrawMenuHeading(view, "Options Screen");
  // Shared by both rows, as each is drawn before the next is formatted. snprintf cuts a longer row
  // at 63 characters.
  char row[64];
  snprintf(row, sizeof row, "Pin Style : %s", OptionName(pinStyleNames, s.pinStyle));
  DrawMenuItem(row, 0, 0, 3.25f, s.optionsRow == 0);
  snprintf(row, sizeof row, "Lane Detail : %s", OptionName(laneDetailNames, s.laneDetail));
  DrawMenuItem(row, 0, -2, 3.25f, s.optionsRow == 1);
  DrawMenuItem("Done", 0, -18, 3.25f, s.optionsRow == 2);
  DrawCursorReadout(view, -5);
  DrawMenuCursor(view);
  if (assets.optionsBackdropModel) DrawMenuBackdrop(view, *assets.optionsBackdropModel);
}
