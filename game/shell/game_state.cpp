/*
 * Defines the shared game state and the mutex guarding it.
 */
#include "game/shell/game_state.h"

GameState game;
std::mutex gameMutex;
