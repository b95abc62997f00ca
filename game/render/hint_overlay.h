// The hint the tick chose (or, while a replay plays, the "REPLAY" caption in
// its place) and the fast-forward cue: small outline text in the screen's
// lower corners, drawn over the finished in-game frame, clear of the
// pins (the middle of every view) and of the score panel (the top edge).
// Laid out in units of 1/768 of the screen's height, so the text keeps its
// shape at every aspect. Turns depth testing and lighting off while it draws
// and restores both, and both matrix stacks.
#pragma once

#include "game/shell/state/frame_view.h"

// Reads hintShown, fastForwarding and replayShow; draws nothing when none is
// set.
// DrawInGameFrame, last.
void DrawHintOverlay(const FrameView& view);
