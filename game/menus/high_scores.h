// The high-score table, its file and the initials entry.
//
// The file is 50 bytes: ten records, best first, each a signed 16-bit
// little-endian score and three initial bytes.
#pragma once

#include <array>
#include <cstdint>

// The table's file, relative to the current directory; tests point it
// elsewhere.
extern const char* highScoreFileName;

inline constexpr int kHighScoreFileSize = 50;

// The table as its file holds it.
using HighScoreFileBytes = std::array<uint8_t, kHighScoreFileSize>;

// Whatever puts the bytes on disk; tests stand in a slow or recording one.
using HighScoreWriter = void (*)(const HighScoreFileBytes& bytes);

// Defaults (200 down to 20, "ZED"), then as much of the file as exists; a
// short file leaves the defaults after its end. Nothing is validated. Then
// the rows' replays (high_score_links.h).
void LoadHighScores();

// Writes the table as it is (also mid-entry) atomically, through
// WriteHighScoreFile, and the rows' replays beside it. The save at shutdown,
// once the timer has stopped.
void SaveHighScores();

// Replaces the file with `bytes` atomically. When the file exists but cannot
// be written, or its folder cannot be, nothing is saved and nothing is
// reported. Main thread only, never under gameMutex: it waits on the disk.
void WriteHighScoreFile(const HighScoreFileBytes& bytes);

// Reads game.highScoreSaveRequested, and when it is set, the copy the tick
// took at the request (under gameMutex, clearing the request); hands that
// copy to `write` and the rows' replays to WriteHighScoreLinks, with the mutex
// released. Called by the main loop on every pass and by the headless runner
// after every tick. True when it saved.
bool SaveRequestedHighScores(HighScoreWriter write);

// Copies the table and its rows' replays and sets game.highScoreSaveRequested,
// for the main loop to write. Under gameMutex.
void RequestHighScoreSave();

// Inserts frameTotals[9] if it reaches row 9 and starts its initials entry.
// The new row's replay is the finished game's (finishedGameReplay), not yet
// proven; the rows below move down with their replays.
void InsertHighScore();

// The placeholder's blink starts over.
void ResetInitialsEntry();

// The tick's initials step; acts only on the high-score screen while an entry
// is in progress. A typed character (lastKeyCode) takes the entry position and
// moves on; a controller (its button codes in lastKeyCode) chooses the letter
// at the position with Up and Down, moves on with Right and goes back with
// Left, as Backspace does.
void HandleInitialsEntry();

// Ends the entry in progress (keeping a letter a controller is choosing at the
// entry position) and requests a save of the table as it now is:
// copies it and sets game.highScoreSaveRequested, for the main thread to
// write, so the new row survives a crash or a killed process without the
// tick waiting on the disk. Tick side, under gameMutex.
void EndInitialsEntry();

// The row's initials as they are drawn: a byte that has no glyph of its own
// in the text (NUL, control or high-bit) shows as '?', so it can neither end
// the row's text early nor draw a stray glyph.
char PrintableInitial(char initial);
