// The lane scene: the lane set by detail level, the ball on the return rack,
// the pinsetter deck and sweeper, the oil map in the inspection views, pin
// shadows, pins and the ball on the lane with its shadows. Runs inside the
// in-game frame with the camera matrix current and texturing on; reads
// frameView and copies only, and leaves the modelview matrix as it found it.
#pragma once

void DrawLaneScene();

// The steps on their own, in the order DrawLaneScene runs them.
void DrawLaneSet();
void DrawRackBall();
void DrawPinsetterDeck();
void DrawSweeper();
void DrawPinShadows();
void DrawPins();
void DrawLaneBall();
