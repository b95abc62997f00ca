// The "REPLAY" caption in a corner of the screen while a replay plays. An
// overlay in the pixels of a 1024 x 768 screen, stretched to any other, like
// the score monitor; turns depth testing off while it draws and restores both
// matrix stacks and depth testing afterwards.
#pragma once

#include "game/shell/state/frame_view.h"

// Reads replayShow; draws nothing without a caption. DrawInGameFrame, last.
void DrawReplayCaption(const FrameView& view);
