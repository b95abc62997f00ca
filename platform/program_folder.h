// The folder the game's programs run in. The game and config find every file
// by a path relative to the current folder, so both start the same way: when
// the current folder holds no data/ (the program was started from
// elsewhere), they move to the folder of their own executable.
#pragma once

#include <string>

// The folder holding the running executable (UTF-8), ending in a separator;
// empty when it cannot be found.
std::string ProgramFolder();

// Stays when data/ is here; otherwise moves to ProgramFolder(). False when
// neither has data/ (the current folder is then left as it was).
bool ChangeToProgramFolderIfNoData();
