// The ten pins: racking, falling, ball and pin contacts, sliding, the pit.
// Tick side, inside StepGame; rates are scaled by timeScale, contact
// corrections are not.
#pragma once

// Every pin on its spot at rest at the given height, yaw drawn anew; inPlay untouched.
// SetUpNextBall (standing) and the pinsetter's fresh rack (held up in the deck).
void RackPins(float height);

// Tips and turns every pin not sunk (pitDepth 0), in play or not; a knocked one hops and
// lands lying on the deck. StepGame, every tick.
void UpdatePinFall();

// Reads ballX/Y, ballSpeed; writes the touched pins, pinsKnocked, pinHitSounded (Cue::Strike
// once a ball) and pushes and slows the ball. StepGame, while the ball is near the deck.
void CollideBallWithPins();

// Knocked pins in play strike the others through their axis points: motion, positions,
// knocked, pinsKnocked. Right after CollideBallWithPins; the loop order is part of it.
void CollidePins();

// Slides every pin in play with friction, off the walls and into the pit, from which it
// cannot climb back. StepGame, last step of every tick.
void MovePins();
