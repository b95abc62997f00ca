// Screen flow, frame side: the menu frame and the elements all four menu
// screens share. Drawing code reads frameView and copies (render_state.h),
// never the live game state.
#pragma once

#include <cstdint>

class Model;

// Draws the menu screen `mode` (1..4); always true.
bool DrawMenuScreen(int16_t mode);

void BeginMenuFrame();
void DrawMenuHeading(const char* text);
void DrawMenuItem(const char* text, float x, float y, float scale, bool highlighted);
void DrawCursorReadout(float y);
void DrawMenuCursor();
void DrawMenuBackdrop(const Model& tile);
