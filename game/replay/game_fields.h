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

// The company's fields (bowlerCount, the waiting sheets, their balls and
// initials): part of the game, but only a game of two bowlers or more has
// them in its snapshot, its replay file and its digest; with one bowler they
// are left out, so such a game is stored and digested exactly as before
// bowlers could share the lane.
bool IsCompanyField(const char* name);
// bowlerCount > 1.
bool HasCompany(const GameState& state);
size_t CompanyFieldBytes();
void EncodeCompanyFields(const GameState& state, uint8_t* bytes);  // CompanyFieldBytes() of them
void DecodeCompanyFields(const uint8_t* bytes, GameState& state);

// Copies the game fields of `from` over those of `to`, the company's too.
void CopyGameFields(const GameState& from, GameState& to);
// Copies the input fields.
void CopyInputFields(const GameState& from, GameState& to);

// The game fields as bytes: field by field in list order, the pins field by
// field, each element little-endian. The same count for every state of a
// build.
size_t GameFieldBytes();
void EncodeGameFields(const GameState& state, uint8_t* bytes);  // GameFieldBytes() of them
void DecodeGameFields(const uint8_t* bytes, GameState& state);

// A digest of the game fields, the company's included when it has them:
// equal for equal games, bit for bit.
uint64_t HashGameFields(const GameState& state);

// A digest of the field list itself: each game field's name, element type and
// element count, in order (the company's are not among them). A build that adds, drops or retypes a field has
// another.
uint64_t GameFieldListSignature();
