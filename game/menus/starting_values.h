// The starting values of every menu and game variable, written once by the
// renderer set-up before the first tick: the title menu ready, the cursor
// centred, the options at Standard and Ultimate, the deck raised over the
// rack spots. Each module puts back its own fields. Tick-side, so tests and
// tools start from the same values.
#pragma once

// Writes without gameMutex: no timer runs yet (SetUpRenderer; tests and tools).
void SetStartingValues();
