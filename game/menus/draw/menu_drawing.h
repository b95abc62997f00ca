// The menu screens, frame side: the menu frame, the elements all four screens
// share, and each screen's drawing, all from the frame's view, never the live
// game state.
#pragma once

#include <cstdint>

#include "game/shell/state/frame_view.h"

class Model;

// Draws the menu screen `mode` (1..4); always true.
bool DrawMenuScreen(const FrameView& view, int16_t mode);

// One screen each, inside the menu frame DrawMenuScreen begins.
void DrawTitleMenu(const FrameView& view);
void DrawBallSelect(const FrameView& view);
void DrawOptionsScreen(const FrameView& view);
void DrawHighScores(const FrameView& view);

void BeginMenuFrame();
void DrawMenuHeading(const FrameView& view, const char* text);
void DrawMenuItem(const char* text, float x, float y, float scale, bool highlighted);
void DrawCursorReadout(const FrameView& view, float y);
void DrawMenuCursor(const FrameView& view);
void DrawMenuBackdrop(const FrameView& view, const Model& tile);
