// The ten pins: racking, falling, ball and pin contacts, sliding, the pit.
#pragma once

// Every pin on its spot at rest at the given height; inPlay untouched.
void RackPins(float height);

void UpdatePinFall();
void CollideBallWithPins();
void CollidePins();
void MovePins();
