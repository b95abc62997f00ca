// The company on the lane, drawn in a game of two bowlers or more: whose
// sheet the score monitor shows and how everyone stands, and at the end the
// final standings under "Game Complete". Frame side, from the frame's view;
// nothing is drawn with one bowler.
#pragma once

#include "game/shell/state/frame_view.h"

// "Bowler 2", or his initials once he has typed them at a high score.
void BowlerName(const FrameView& view, int bowler, char* text, int size);

// A strip just under the score monitor, sliding with it: the current
// bowler's name on the left, the running standings on the right, best first
// in rows of three, shrunk to fit narrow screens; high above the pins in the
// normal view. Its own projection, undone; depth testing and lighting back on.
// DrawInGameFrame, right after DrawScoreMonitor.
void DrawBowlerStrip(const FrameView& view);

// While gameOver: the final standings, the winner first and larger, in
// columns under "Game Complete", over everything else drawn; its own
// projection, undone as the strip's. DrawInGameFrame, last.
void DrawFinalStandings(const FrameView& view);
