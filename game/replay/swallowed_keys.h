// Keys pressed to end a replay, kept from the live game until they are let
// go: the key that stops the replay must not also throw, step or leave the
// game. Tick side, under gameMutex.
#pragma once

#include <cstdint>

// Keys that went down while a replay played and are still down as it ends.
void SwallowKeys(const uint8_t (&wentDown)[256]);

// Around each live tick: Hide clears the swallowed keys in keyDown (and
// forgets those let go meanwhile); Show puts them back as the event pump
// left them, so its key-up is not lost. Both do nothing while none is held.
void HideSwallowedKeys();
void ShowSwallowedKeys();

void ForgetSwallowedKeys();
