// The game's sound cues, each named once here: a misspelt cue does not
// compile. Asynchronous; a new cue cuts off the playing one. The platform
// installs the sink that really plays; tests install a recorder. With
// `game.soundEnabled` 0 (the settings' "Use Sound" box off) nothing is
// forwarded.
#pragma once

enum class Cue {
  Strike,       // pins crashing; also the start-up sound
  BallReturn,   // the ball coming back up the return
  Step,         // each of the bowler's five steps
  HitTrigger,   // the ball hitting the back of the pit
  Rolling,      // the ball rolling down the lane
  Gutter,       // the ball dropping into a gutter
  SweeperBack,  // the sweeper bar swinging back over the deck
  SweeperOut,   // the sweeper returning and the deck rising
};
inline constexpr int kCueCount = 8;

// The cue's WAV file, relative to the game's folder ("data/sounds/strike.wav").
const char* CueFileName(Cue cue);

// The sink is given the cue's file name, so the platform's player needs no
// game header: it decodes every CueFileName at start and plays by name.
using CueSink = void (*)(const char* fileName);

// The tick's events, under gameMutex, and SetUpRenderer's start-up cue.
void PlayCue(Cue cue);

// Installs the sink; nullptr makes cues silent. Returns the previous sink.
// Installed before the timer starts and removed after it stops: the tick reads
// the sink without a lock.
CueSink SetCueSink(CueSink sink);
