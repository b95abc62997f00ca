// The menu screens, frame side: the menu frame, the elements all four screens
// share, and each screen's drawing. Drawing code reads frameView and copies
// (game/shell/state/frame_view.h), never the live game state.
#pragma once

#include <cstdint>

class Model;

// Draws the menu screen `mode` (1..4); always true.
bool DrawMenuScreen(int16_t mode);

// One screen each, inside the menu frame DrawMenuScreen begins.
void DrawTitleMenu();
void DrawBallSelect();
void DrawOptionsScreen();
void DrawHighScores();

void BeginMenuFrame();
void DrawMenuHeading(const char* text);
void DrawMenuItem(const char* text, float x, float y, float scale, bool highlighted);
void DrawCursorReadout(float y);
void DrawMenuCursor();
void DrawMenuBackdrop(const Model& tile);
