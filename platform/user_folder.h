// The player's own folder for the game's files, ending in a separator:
// %APPDATA%\Quorvex\ on Windows, $XDG_DATA_HOME/quorvex/ (by default
// ~/.local/share/quorvex/) elsewhere. Not made here; empty when the system
// names none.
#pragma once

#include <string>

std::string UserFolder();
