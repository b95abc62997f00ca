// The impacts of the alley's materials. Each is a few modes of the struck
// body plus the crack of the contact itself, which is noise: the modes give
// the material its colour, the noise gives the hit its edge. Every call draws
// its own variation from `rng`, so no two hits of a cue are the same sound.
#pragma once

#include "sound_synth.h"

// A pin struck by a pin or the ball: maple under a hard plastic coat, a bright
// crack and a short, dry "tock".
void AddPinKnock(Track& track, float start, float amp, Rng& rng);
// The ball meeting the head pin: the pin's crack at its hardest, under the
// dull mass of the ball.
void AddBallOnPin(Track& track, float start, float amp, Rng& rng);
// Wood struck by something hard: boards, kickbacks, the pin deck. The modes
// fall between lo and hi.
void AddWoodKnock(Track& track, float start, float amp, float lo, float hi, Rng& rng);
// A heavy ball landing: a low thump whose pitch falls as the contact spreads.
void AddBallThud(Track& track, float start, float amp, float freq, Rng& rng);
// Something soft and heavy taking a blow: the pit's curtain and mat.
void AddCushionThump(Track& track, float start, float amp, Rng& rng);
// Steel on steel through a rubber stop: a clunk with a short ring. f0 sets
// the size of the part.
void AddMetalClunk(Track& track, float start, float amp, float f0, Rng& rng);
// The ball dropping into a formed channel: a hollow, ringing knock.
void AddHollowClonk(Track& track, float start, float amp, Rng& rng);
