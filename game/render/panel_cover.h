// Where the score panel will hide the lane scene: the rows it paints over
// opaquely, so the scene need not fill them first.
#pragma once

#include "game/shell/state/frame_view.h"

// The lowest window row from which the panel, as DrawScoreMonitor lays it
// out for this view (its 1024 x 768 layout on the whole viewport, slid by
// drawnScoreSheetSlide), covers every pixel of the viewport up to its top
// edge, with a row to spare; the viewport's top edge when that cannot be
// told (no panel model, one that does not tile a rectangle across the whole
// layout facing the eye, or a panel that does not reach the top). Reads the
// viewport; call it only where the monitor will be drawn.
int ScorePanelCoveredFromRow(const FrameView& view);

// In the compiled drawing only (the literal one is the reference it is
// compared with), while the monitor is shown: scissors the rows from
// ScorePanelCoveredFromRow up, unless the arm's soft shadow will read them
// back this frame (ArmShadowReadTop), so the scene drawn until the scissor
// test goes off again does not fill them. True when it enabled the test; the
// caller disables it after the lane scene. With the camera matrix current.
bool ScissorOutScorePanel(const FrameView& view);
