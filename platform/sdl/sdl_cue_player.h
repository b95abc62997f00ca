// The sound cues: one SDL audio voice. Every cue is decoded once, at start,
// into the device's own format, so playing one never touches the disk; a new
// cue cuts off the one playing.
#pragma once

#include <cstddef>

// Opens the audio device and decodes the named WAV files (any PCM WAV SDL can
// convert). A file that is missing or cannot be read or converted stays
// silent; one that lasts longer than 10 s is cut to its first 10 s, with a
// line on stderr. False when no audio device could be opened: every cue is
// silent.
bool OpenCuePlayer(const char* const* fileNames, int count);

// Starts the cue decoded from `fileName` (a name given to OpenCuePlayer) and
// returns at once; an unknown name or a silent cue plays nothing. Any thread.
void PlayDecodedCue(const char* fileName);

void CloseCuePlayer();

// For tests and diagnostics: the decoded size of a cue (0 = silent or
// unknown), the memory it holds, and the name of the cue still playing
// (nullptr when none is).
size_t CueSampleBytes(const char* fileName);
size_t CueHeldBytes(const char* fileName);
const char* PlayingCueName();
