// The aim arrow (throw stage 1) and the power meter with the wrist arrow
// (stages 2 and 3), laid on the lane at the current matrix, which the frame
// puts at the point under the ball.
#pragma once

#include "game/shell/state/frame_view.h"

// Reads drawnThrowStage (nothing outside 1..3), drawnBallX/Y, drawnAimX/Y, drawnPower,
// drawnWristAngle; undoes its transforms. DrawInGameFrame, after the lane scene.
void DrawAimingAids(const FrameView& view);
