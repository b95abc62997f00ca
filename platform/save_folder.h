// Where the game's own files live: "Torvik.cfg" and "highscores.dat".
//
// Beside the game when a file can be made there: the game and config run in
// the game's folder (program_folder.h), so that is the current folder. A game
// installed where its player may not write (Program Files, /opt) would lose
// every score and setting there, so then both live in the player's own folder
// for the game instead (user_folder.h). The game and config each choose at
// start, the same way, so config writes the file the game reads.
#pragma once

#include <string>

// The folder ChooseSaveFolder picks now: "" for the current folder, else the
// player's folder (made when missing), ending in a separator. "" also when
// that folder cannot be had: saves then fail where they would have anyway.
std::string ChooseSaveFolder();

// The folder SavePath puts names in; "" (the current folder) until set.
void SetSaveFolder(const std::string& folder);
const std::string& SaveFolder();

// SaveFolder() followed by `fileName`.
std::string SavePath(const char* fileName);
