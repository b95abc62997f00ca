// A replay playing on `game`, one tick per program tick, while the live game
// waits parked (parked_game.h): the live game's state is never touched by
// it, and is put back bit for bit when the replay ends. The replay is drawn
// as the game draws itself, from `game`, with the "REPLAY" caption
// (game.replayShow). Tick side, under gameMutex, from RunProgramTick; the
// live input the event pump writes meanwhile only steers the replay.
#pragma once

#include <memory>

#include "game/replay/replay_file.h"
#include "game/shell/state/game_state.h"

// The ball before the current one, from its set-up to the next ball's,
// followed by the follow camera and, from 2 seconds before the ball reaches
// the pins until the pinsetter is done, the camera beside the pin deck; where
// its player only waited before the throw, eight times as fast. Any key
// pressed or click ends it, and the keys pressed for that are kept from the
// live game until let go. False when no ball of this game is finished.
bool StartLastBallReplay();

// A whole game from its file. Escape ends it and asks the program to quit;
// the digit keys slow it down as they slow the game (the replay itself plays
// on unchanged: only the pace of its ticks changes). With `holdAtEnd` the game
// runs on with nothing pressed once the input ends (the window shows it until
// Escape); without, the playback is finished there (PlaybackFinished).
void StartWholeGamePlayback(std::unique_ptr<Replay> replay, bool holdAtEnd);

bool PlaybackRunning();
// The whole game's input has been played (and the playback does not hold).
bool PlaybackFinished();
// Ticks of the replay played so far.
uint64_t PlaybackTicksPlayed();

// One program tick of the running replay.
void StepPlayback();

// Puts the live game back (at once: the program is shutting down, a test).
// Called after the timer has stopped, or under gameMutex.
void EndPlayback();

// Where writes meant for the live game go: `game`, or the parked game while a
// replay plays.
GameState& LiveGame();
