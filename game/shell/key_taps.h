// The keyboard as the tick sees it. The main loop takes every waiting window
// event before it draws, so a key tapped for less than a frame arrives as a
// press and a release with no timer period between them, and no tick would
// ever see it down: the Enter that sets the aim would be lost, more often the
// slower the frames. So a release waits, with the key held, until a timer
// period has run since the press; a key held longer is let go at once.
// Everything here runs under gameMutex.
#pragma once

#include <cstdint>

// Main thread: the key (a virtual-key code, not 0) goes down in keyDown.
void PressKey(uint8_t key);
// Main thread: the key goes up in keyDown, or once the period after its press
// has ended when no period has run since.
void ReleaseKey(uint8_t key);
// Main thread: every key up at once, no release left waiting (the focus went
// elsewhere, so no key-up would arrive).
void ReleaseAllKeys();
// Timer thread, after each period: the releases that were waiting for it.
void EndKeyPeriod();
