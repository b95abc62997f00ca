// The menu screens, frame side: the menu frame, the elements all four screens
// share, and each screen's drawing, all from the frame's view, never the live
// game state. Main thread, inside DrawFrame; every element undoes its own
// transforms, so each starts from the menu camera.
#pragma once

#include <cstdint>

#include "game/shell/state/frame_view.h"

class Model;

// Draws the menu screen `mode` (1..4), the one the view was taken for, after
// BeginMenuFrame; always true. DrawFrameFrom, on menu frames.
bool DrawMenuScreen(const FrameView& view, int16_t mode);

// One screen each, inside the menu frame DrawMenuScreen begins: heading, items, readout,
// cursor, backdrop, then any scene of its own. Besides the shared elements' fields:
void DrawTitleMenu(const FrameView& view);      // titleChoice, titleSpin
void DrawBallSelect(const FrameView& view);     // ballMenuChoice, ballCount, ballAngleStep,
                                                // drawnCarouselAngle, drawnBallSpin
void DrawOptionsScreen(const FrameView& view);  // optionsRow, pinStyle, laneDetail
void DrawHighScores(const FrameView& view);     // highScores, highScoreInitials, entryRow

// The ball selection's line above the ring ("Bowlers : 1", later "Bowler 2"),
// where its hit box lies (menu_boxes.h).
inline constexpr float kBowlersLineX = 0, kBowlersLineY = 11.5f, kBowlersLineScale = 2.75f;

// Clears colour and depth, puts the menu camera on the identity and enables texturing.
void BeginMenuFrame();
// Reads backdropPhase: the heading rocks with the backdrop's sway.
void DrawMenuHeading(const FrameView& view, const char* text);
// The highlighted text texture or the plain one, shadowed, centred on x.
void DrawMenuItem(const char* text, float x, float y, float scale, bool highlighted);
// Only while showCursorReadout is 1: drawnCursorX/Y at height y.
void DrawCursorReadout(const FrameView& view, float y);
// Reads drawnCursorX/Y, drawnCursorSpin: the cursor pin on the cursor plane.
void DrawMenuCursor(const FrameView& view);
// Reads backdropPhase, backdropScroll: six by six tiles behind the items, swaying.
void DrawMenuBackdrop(const FrameView& view, const Model& tile);
