/*
 * Holds the run's single state instance and its mutex.
 */
#include "game/shell/state/game_state.h"

GameState game;
std::mutex gameMutex;
