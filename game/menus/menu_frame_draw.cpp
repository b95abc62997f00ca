/*
 * Gives the menu drawing calls empty bodies: nothing is drawn, and DrawMenuScreen returns true for
 * every mode.
 */
#include "game/menus/menu_drawing.h"

// Placeholder until this module lands.
#include <cstdint>
bool DrawMenuScreen(int16_t) { return true; }
void BeginMenuFrame() {}
void DrawMenuHeading(const char*) {}
void DrawMenuItem(const char*, float, float, float, bool) {}
void DrawCursorReadout(float) {}
void DrawMenuCursor() {}
void DrawMenuBackdrop(const Model&) {}
