// Sine and cosine for the simulation, the same bits on every system.
//
// The C libraries round float sin and cos differently for some angles
// (glibc and the Windows runtime disagree in the last bit for about one
// angle in eighty), and a pin's axis points feed those bits into every later
// contact, so a whole game would come out differently. These use nothing but
// IEEE additions and multiplications on doubles and conversions to integers,
// which every system rounds alike (the tick side is built without fused
// multiply-adds), and round to float once at the end: within an ulp of the true value for the
// angles a game makes. A non-finite angle gives NaN.
#pragma once

float PortableSin(float radians);
float PortableCos(float radians);
