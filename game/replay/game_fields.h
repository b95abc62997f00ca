// The state split the way a replay needs it. The input fields are what the
// event pump leaves for a tick (recorded tick by tick, see input_log.h); the
// program's fields belong to this run of the program, not to any game (the
// window, the screen size, the sound setting, which replay file is whose);
// everything else in the field list is the game itself: what a snapshot holds, a replay file stores and a
// state hash digests. The requests between the threads and the replay show
// are outside the list and never move with a game.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/shell/state/game_state.h"

// keyDown, lastKeyCode, the two click latches, pendingMouseX/Y.
bool IsInputField(const char* name);
// windowActive, fullScreen, soundEnabled, screenWidth, screenHeight,
// highScoreReplays, highScoreProven, finishedGameReplay.
bool IsProgramField(const char* name);

// Copies the game fields of `from` over those of `to`.
void CopyGameFields(const GameState& from, GameState& to);
// Copies the input fields.
void CopyInputFields(const GameState& from, GameState& to);

// The game fields as bytes: field by field in list order, the pins field by
// field, each element little-endian. The same count for every state of a
// build.
size_t GameFieldBytes();
void EncodeGameFields(const GameState& state, uint8_t* bytes);  // GameFieldBytes() of them
void DecodeGameFields(const uint8_t* bytes, GameState& state);

// A digest of the game fields: equal for equal games, bit for bit.
uint64_t HashGameFields(const GameState& state);

// A digest of the field list itself: each game field's name, element type and
// element count, in order. A build that adds, drops or retypes a field has
// another.
uint64_t GameFieldListSignature();
