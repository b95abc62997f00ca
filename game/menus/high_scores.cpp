#include "game/menus/high_scores.h"

#include <cstring>
#include <mutex>

#include "game/menus/high_score_links.h"
#include "game/shell/state/game_state.h"
#include "game/sim/bowler_turns.h"
#include "platform/atomic_file.h"
#include "platform/virtual_keys.h"

const char* highScoreFileName = "highscores.dat";

namespace {

constexpr int kRows = 10;
constexpr int kRecordSize = 5;
constexpr char kPlaceholderCycle[4] = {'\\', '|', '/', '-'};

void SetDefaultHighScores() {
  for (int row = 0; row < kRows; ++row) {
    game.highScores[row] = static_cast<int16_t>(200 - 20 * row);
    memcpy(game.highScoreInitials[row], "ZED", 3);
  }
}

// Space, digits and letters; the keypad's 1 up to F11 share the codes of 'a'
// to 'z' and are stored as those letters.
bool AcceptedInitialKey(uint8_t code) {
  return code == kKeySpace || (code >= kKey0 && code <= kKey9) || (code >= kKeyA && code <= kKeyZ) ||
         (code >= kKeyNumpad1 && code <= kKeyF11);
}

// A controller chooses each initial in place before it moves on: Up steps
// forward through this ring, Down back. Its first place, the blank, is no
// choice at all: the placeholder shows there, and moving on leaves a space.
constexpr char kPadChoices[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kPadChoiceCount = sizeof kPadChoices - 1;

// What the entry position holds when the controller is choosing. The
// keyboard never leaves one there: its characters move the entry on.
bool IsPadChoice(char initial) {
  return (initial >= 'A' && initial <= 'Z') || (initial >= '0' && initial <= '9');
}

char StepPadChoice(char initial, int way) {
  int at = 0;
  if (IsPadChoice(initial))
    while (kPadChoices[at] != initial) ++at;
  return kPadChoices[(at + way + kPadChoiceCount) % kPadChoiceCount];
}

bool EntryRowValid() { return game.entryRow >= 0 && game.entryRow < kRows; }

HighScoreFileBytes EncodeHighScores() {
  HighScoreFileBytes bytes;
  for (int row = 0; row < kRows; ++row) {
    uint8_t* record = bytes.data() + row * kRecordSize;
    const uint16_t score = static_cast<uint16_t>(game.highScores[row]);
    record[0] = static_cast<uint8_t>(score & 0xff);
    record[1] = static_cast<uint8_t>(score >> 8);
    memcpy(record + 2, game.highScoreInitials[row], 3);
  }
  return bytes;
}

// The table and its rows' replays as they were when the tick last requested
// a save; guarded by gameMutex, like the table they copy.
HighScoreFileBytes requestedSave{};
HighScoreLinks requestedLinks{};

// A row moves down with its replay and its proof.
void MoveRowDown(int row) {
  game.highScores[row + 1] = game.highScores[row];
  memcpy(game.highScoreInitials[row + 1], game.highScoreInitials[row], 3);
  memcpy(game.highScoreReplays[row + 1], game.highScoreReplays[row], kReplayNameSize);
  game.highScoreProven[row + 1] = game.highScoreProven[row];
}

}  // namespace

void RequestHighScoreSave() {
  requestedSave = EncodeHighScores();
  requestedLinks = CurrentHighScoreLinks();
  game.highScoreSaveRequested = 1;
}

void ResetInitialsEntry() { game.placeholderClock = 0; }

void LoadHighScores() {
  SetDefaultHighScores();
  uint8_t bytes[kHighScoreFileSize];
  size_t size = 0;
  if (!ReadFilePrefix(highScoreFileName, bytes, sizeof bytes, &size)) return;
  for (int row = 0; row < kRows; ++row) {
    const size_t at = static_cast<size_t>(row) * kRecordSize;
    if (at + 2 <= size)
      game.highScores[row] = static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
    for (size_t k = 0; k < 3; ++k)
      if (at + 2 + k < size) game.highScoreInitials[row][k] = static_cast<char>(bytes[at + 2 + k]);
  }
  LoadHighScoreLinks();
}

void SaveHighScores() {
  WriteHighScoreFile(EncodeHighScores());
  WriteHighScoreLinks(CurrentHighScoreLinks());
}

void WriteHighScoreFile(const HighScoreFileBytes& bytes) {
  if (ExistsUnwritable(highScoreFileName)) return;
  WriteFileAtomically(highScoreFileName, bytes.data(), bytes.size(), nullptr);
}

bool SaveRequestedHighScores(HighScoreWriter write) {
  // Read without the lock, as quitRequested is: a pass with nothing to save
  // never contends with the tick.
  if (game.highScoreSaveRequested == 0) return false;
  HighScoreFileBytes bytes;
  HighScoreLinks links;
  {
    std::lock_guard<std::mutex> lock(gameMutex);
    bytes = requestedSave;
    links = requestedLinks;
    game.highScoreSaveRequested = 0;
  }
  write(bytes);
  WriteHighScoreLinks(links);
  return true;
}

namespace {

// The one-bowler insertion, for any score: placed above every equal row.
void InsertScore(int16_t score) {
  if (score < game.highScores[kRows - 1]) {
    game.entryRow = -1;
    return;
  }
  int row = kRows - 1;
  while (row > 0 && score >= game.highScores[row - 1]) --row;
  for (int below = kRows - 2; below >= row; --below) MoveRowDown(below);
  game.highScores[row] = score;
  memcpy(game.highScoreInitials[row], "   ", 3);
  // The game just finished: its replay's name, or "?" while it is written.
  memcpy(game.highScoreReplays[row], game.finishedGameReplay, kReplayNameSize);
  game.highScoreReplays[row][kReplayNameSize - 1] = '\0';
  game.highScoreProven[row] = 0;
  game.lastKeyCode = 0;
  game.entryPos = 0;
  game.entryRow = static_cast<int16_t>(row);
}

// The next bowler in the queue whose score still reaches the table enters
// it; one who no longer qualifies (the rows inserted before him pushed the
// table past his score) is passed over.
void InsertNextQueuedScore() {
  game.entryRow = -1;
  game.entryBowler = -1;
  int queued = game.entryQueueLength < 0 ? 0 : game.entryQueueLength > kMaxBowlers ? kMaxBowlers : game.entryQueueLength;
  int at = 0;
  while (at < queued && game.entryRow < 0) {
    const int16_t bowler = game.entryQueue[at++];
    const int16_t score = FinalTotalOf(bowler);
    if (score < 0) continue;
    InsertScore(score);
    if (game.entryRow >= 0) game.entryBowler = bowler;
  }
  for (int i = at; i < queued; ++i) game.entryQueue[i - at] = game.entryQueue[i];
  game.entryQueueLength = static_cast<int16_t>(queued - at);
}

// The initials just typed name the bowler on the monitor in later games.
void RememberBowlerInitials() {
  if (game.entryBowler < 0 || game.entryBowler >= kMaxBowlers || !EntryRowValid()) return;
  const char* typed = game.highScoreInitials[game.entryRow];
  if (memcmp(typed, "   ", 3) == 0) return;
  memcpy(game.bowlerInitials[game.entryBowler], typed, 3);
}

}  // namespace

void InsertHighScore() {
  if (BowlerCount() < 2) {
    InsertScore(game.frameTotals[9]);
    return;
  }
  // Best score first; equal scores in the bowlers' order, each placed by the
  // same rule as one bowler's, so a later equal score goes above.
  int16_t order[kMaxBowlers];
  StandingsOrder(order);
  for (int i = 0; i < BowlerCount(); ++i) game.entryQueue[i] = order[i];
  game.entryQueueLength = static_cast<int16_t>(BowlerCount());
  InsertNextQueuedScore();
}

void HandleInitialsEntry() {
  if (game.screenMode != HighScores || !EntryRowValid()) return;
  if (game.entryPos < 0 || game.entryPos > 3) game.entryPos = 3;
  char* initials = game.highScoreInitials[game.entryRow];
  const bool open = game.entryPos < 3;
  if (open) {
    if (!IsPadChoice(initials[game.entryPos]))
      initials[game.entryPos] = kPlaceholderCycle[(game.placeholderClock / 250) & 3];
    if (++game.placeholderClock > 999) game.placeholderClock = 0;
  }
  const uint8_t code = game.lastKeyCode;
  if (open && AcceptedInitialKey(code)) {
    initials[game.entryPos] = static_cast<char>(code);
    ++game.entryPos;
  } else if (code == kKeyBackspace || code == kKeyPadLeft) {
    if (open) initials[game.entryPos] = ' ';
    if (game.entryPos > 0) --game.entryPos;
    initials[game.entryPos] = ' ';
  } else if (open && (code == kKeyPadUp || code == kKeyPadDown)) {
    initials[game.entryPos] = StepPadChoice(initials[game.entryPos], code == kKeyPadUp ? 1 : -1);
  } else if (open && code == kKeyPadRight) {
    if (!IsPadChoice(initials[game.entryPos])) initials[game.entryPos] = ' ';
    ++game.entryPos;
  }
  game.lastKeyCode = 0;
}

// A letter the controller is choosing is kept, as if it had moved on. With
// several bowlers the next one in the queue starts his entry.
void EndInitialsEntry() {
  if (EntryRowValid() && game.entryPos >= 0 && game.entryPos < 3 &&
      !IsPadChoice(game.highScoreInitials[game.entryRow][game.entryPos]))
    game.highScoreInitials[game.entryRow][game.entryPos] = ' ';
  RememberBowlerInitials();
  game.entryRow = -1;
  game.entryBowler = -1;
  if (game.entryQueueLength > 0) InsertNextQueuedScore();
  RequestHighScoreSave();
}

char PrintableInitial(char initial) {
  const unsigned char code = static_cast<unsigned char>(initial);
  return code >= 32 && code < 127 ? initial : '?';
}
