// The simulation's one way to make a sound: a named cue such as
// "data/sounds/strike.wav". Asynchronous; a new cue cuts off the playing one.
// The platform installs the sink that really plays; tests install a recorder.
// With `game.soundEnabled` 0 (the settings' "Use Sound" box off) nothing is
// forwarded.
#pragma once

using CueSink = void (*)(const char* fileName);

void PlayCue(const char* fileName);

// Installs the sink; nullptr makes cues silent. Returns the previous sink.
CueSink SetCueSink(CueSink sink);
