// Process-wide SDL matters.
#pragma once

// The game finds its files relative to the current folder. When that holds no
// data/ folder (the game started from elsewhere), move to the folder of the
// executable. False when neither has data/.
bool ChangeToProgramFolderIfNoData();

// Last thing before exit: shuts down whatever SDL still runs.
void ShutDownSdl();
