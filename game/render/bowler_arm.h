// The bowler's throwing arm, holding the ball until the release. Drawn at the
// current matrix, which the frame puts at the bowler's shoulder base.
#pragma once

#include "game/render/soft_shadow.h"
#include "game/shell/state/frame_view.h"

// shadowPass: black silhouettes only (under the frame's flattening scale) and
// no ball highlight. Otherwise additive while aiming (throw stages 1 to 3),
// plain in every other stage. Reads the drawn arm angles, drawnWristAngle,
// drawnBallHoldState (the hand, the held ball), drawnBallX, ballIndex; undoes
// its transforms.
void DrawBowlerArm(const FrameView& view, bool shadowPass);

// Both passes at the bowler's position (drawnBowlerX/Y, drawnArmHeight), as the frame draws
// them: the shadow under a pushed and popped flattening scale, as the marks of a soft shadow.
// DrawInGameFrame, after the aids.
void DrawBowlerArmPasses(const FrameView& view);

// Where the shadow pass can draw, on the floor below the bowler's feet (the
// matrix DrawBowlerArm starts from): the soft shadow's footprint.
ShadowFootprint ArmShadowReach(const FrameView& view);

// The window row just above what the arm's soft shadow will read back this
// frame (SoftShadowReadTop at the bowler's position), with the camera matrix
// current; the lane scene may leave the rows above it unfilled only where
// something opaque covers them later.
int ArmShadowReadTop(const FrameView& view);
