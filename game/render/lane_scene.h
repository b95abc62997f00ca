// The lane scene: the lane set by detail level, the ball on the return rack,
// the pinsetter deck and sweeper, the oil map in the inspection views, pin
// shadows, pins and the ball on the lane with its shadows. Runs inside the
// in-game frame with the camera matrix current and texturing on; reads the
// frame's view only, and leaves the modelview matrix as it found it.
#pragma once

#include "game/shell/state/frame_view.h"

// DrawInGameFrame, after the camera and "Game Complete"; the oil map (DrawLaneOil) while
// cameraView is 1 or 2, between the sweeper and the pin shadows.
void DrawLaneScene(const FrameView& view);

// The steps on their own, in the order DrawLaneScene runs them, each with what it reads;
// both balls are ballModels[ballIndex].
void DrawLaneSet(const FrameView& view);        // laneDetail
void DrawRackBall(const FrameView& view);       // drawnBallHoldState 0 only, drawnReturnBall...
void DrawPinsetterDeck(const FrameView& view);  // ballReturnStage, deckTimer, drawnDeckSpots
void DrawSweeper(const FrameView& view);        // ballReturnStage, sweeperStage, drawnSweeper...
void DrawPinShadows(const FrameView& view);     // drawnPins, under a pushed flattening scale
void DrawPins(const FrameView& view);           // drawnPins, pinStyle
void DrawLaneBall(const FrameView& view);       // drawnBallHoldState 2 only, drawnBall...,
                                                // drawnGutterRollAngle, drawnWristAngle,
                                                // ballReturnStage
