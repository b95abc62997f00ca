/*
 * Carries a finished game from memory to a file in the replay folder, and reads such files back.
 * Saving takes the game under gameMutex, packs and writes it without the lock, then takes the lock
 * again to replace the "?" placeholders with the file's name. Old files are cleared out only after
 * that, so the links they are judged by already include the new one. File names carry the date,
 * time and score, which the clearing relies on for both age and worth.
 */
#include "game/replay/replay_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <vector>

#include "game/menus/high_score_links.h"
#include "game/menus/high_scores.h"
#include "game/replay/check_value.h"
#include "game/replay/game_fields.h"
#include "game/replay/game_recorder.h"
#include "game/replay/playback.h"
#include "platform/atomic_file.h"
#include "platform/file_kind.h"
#include "platform/utf8_path.h"
#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace {

// Empties `finished` of its start and log, which move into the replay. Its end is dereferenced for
// the hash, so the caller checks both pointers first.
Replay ReplayOf(FinishedGame& finished, int64_t now) {
  Replay replay;
  replay.gameVersion = kGameVersion;
  replay.checkValue = finished.checkValue;
  replay.startRandom = finished.startRandom;
  replay.ticks = finished.ticks;
  replay.score = finished.score;
  replay.finalHash = HashGameFields(*finished.end);
  replay.recordedAt = now;
  replay.start = std::move(finished.start);
  replay.log = std::move(finished.log);
  return replay;
}

// The file's name in the folder, or "" when it could not be written.
std::string WriteNewFile(const fs::path& folder, int64_t now, int16_t score,
                         const std::vector<uint8_t>& bytes) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder, error)) return "";
  const std::string base = ReplayFileName(now, score);
  for (int copy = 1; copy < 100; ++copy) {
    std::string name = base;
    // Inserted before the four characters of ".qvr": "20261218-194512-187.qvr" becomes
    // "20261218-194512-187-2.qvr".
    if (copy > 1) name.insert(name.size() - 4, std::string("-").append(std::to_string(copy)));
    const std::string path = Utf8FromPath(folder / name);
    // Anything already under that name, whatever its kind, sends the loop to the next number, so
    // no existing replay is overwritten.
    if (KindOfFile(path.c_str()) != FileKind::Missing) continue;
    // Only the first free name is tried: a failed write would hardly go better under another
    // number.
    return WriteFileAtomically(path.c_str(), bytes.data(), bytes.size(), nullptr) ? name : "";
  }
  return "";
}

// "<date>-<time>-<score>[-n].qvr": its score, or -1 for any other name.
int ScoreInName(const std::string& name) {
  int date = 0, time = 0, score = 0, end = 0;
  // The last number stops at the next character that is no digit, so "20261218-194512-187-2.qvr"
  // still gives 187.
  if (std::sscanf(name.c_str(), "%8d-%6d-%d%n", &date, &time, &score, &end) != 3) return -1;
  return score;
}

// The table as it stands: the live game's scores (parked while a replay
// plays) and the rows' replays (the program's, never parked).
struct Table {
  int16_t scores[10];
  char replays[10][kReplayNameSize];
};

// Copies the table so that the files can be compared and removed without holding gameMutex.
Table TakeTable() {
  std::lock_guard<std::mutex> lock(gameMutex);
  Table table;
  std::memcpy(table.scores, LiveGame().highScores, sizeof table.scores);
  std::memcpy(table.replays, game.highScoreReplays, sizeof table.replays);
  return table;
}

bool Kept(const std::string& name, const Table& table) {
  const int score = ScoreInName(name);
  for (int row = 0; row < 10; ++row) {
    // The length is bounded by the row's size, so a row without a closing NUL is not read past its
    // end.
    if (name == std::string(table.replays[row], strnlen(table.replays[row], kReplayNameSize))) return true;
    if (score >= 0 && score == table.scores[row]) return true;
  }
  return false;
}

void ClearOutOldReplays(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = Utf8FromPath(it->path().filename());
    if (IsReplayName(name.c_str()) && it->is_regular_file(error)) names.push_back(name);
  }
  if (names.size() <= static_cast<size_t>(kReplaysKept)) return;
  // Date and time have fixed widths and lead the name, so descending text order puts the newest
  // first. Indexes 0 to 99 are kept without a look at the table.
  std::sort(names.begin(), names.end(), std::greater<>());
  const Table table = TakeTable();
  for (size_t i = kReplaysKept; i < names.size(); ++i)
    if (!Kept(names[i], table)) fs::remove(folder / names[i], error);
}

// The finished game's file is named: the game and the row it took learn it.
// A row that asked for its save before the name was known asks again.
void LinkFinishedGame(const std::string& name) {
  std::lock_guard<std::mutex> lock(gameMutex);
  // Zero-filled, so an empty name turns each "?" into an empty link and no row goes on waiting for
  // a file that was not written.
  char resolved[kReplayNameSize] = {};
  std::memcpy(resolved, name.data(), std::min(name.size(), sizeof resolved - 1));
  if (std::strcmp(game.finishedGameReplay, "?") == 0)
    std::memcpy(game.finishedGameReplay, resolved, sizeof resolved);
  bool relinked = false;
  for (auto& row : game.highScoreReplays) {
    if (std::strcmp(row, "?") != 0) continue;
    std::memcpy(row, resolved, sizeof resolved);
    relinked = true;
  }
  // While a replay plays, `game` does not hold the live table: the save at
  // shutdown writes the link instead.
  if (relinked && !name.empty() && !PlaybackRunning()) RequestHighScoreSave();
}

}  // namespace

std::string ReplayFolder() {
  return Utf8FromPath(PathFromUtf8(highScoreFileName).parent_path() / "replays");
}

std::string ReplayFileName(int64_t seconds, int16_t score) {
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm local{};
  // A time that cannot be converted leaves `local` all zeros, and the name then begins
  // "19000100-000000".
  if (const std::tm* converted = std::localtime(&when)) local = *converted;
  char name[64];
  std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d-%d.qvr", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                std::clamp<int>(score, 0, 999));
  // A year past 9999 is no clock the game will see; the name must stay one a
  // row can link to.
  return std::strlen(name) <= 23 ? name : "00000000-000000-" + std::to_string(std::clamp<int>(score, 0, 999)) + ".qvr";
}

bool SaveFinishedGameReplay(int64_t nowSeconds) {
  if (!finishedGameWaiting) return false;
  FinishedGame finished;
  {
    // Held just for the taking; packing and disk work would otherwise keep the game's ticks
    // waiting.
    std::lock_guard<std::mutex> lock(gameMutex);
    if (!TakeFinishedGame(&finished)) return false;
  }
  std::string name;
  if (finished.start && finished.end) {
    const Replay replay = ReplayOf(finished, nowSeconds);
    const std::vector<uint8_t> bytes = EncodeReplayFile(replay);
    if (!bytes.empty()) name = WriteNewFile(PathFromUtf8(ReplayFolder()), nowSeconds, replay.score, bytes);
  }
  // Called after a failure too, with an empty name, to settle the placeholders.
  LinkFinishedGame(name);
  if (name.empty()) return false;
  ClearOutOldReplays(PathFromUtf8(ReplayFolder()));
  return true;
}

bool ReadReplayFile(const std::string& path, Replay* replay, std::string* why) {
  WholeFile file;
  switch (ReadWholeFile(path.c_str(), kMaxReplayFileSize, &file)) {
    case WholeFileResult::Read:
      break;
    case WholeFileResult::Missing:
      *why = "no such file";
      return false;
    case WholeFileResult::NotAFile:
      *why = "not a file that can be read";
      return false;
    case WholeFileResult::TooLarge:
      *why = "larger than any replay (" + std::to_string(kMaxReplayFileSize >> 20) + " MB)";
      return false;
    case WholeFileResult::OutOfMemory:
      *why = "not enough memory to read it";
      return false;
  }
  return DecodeReplayFile(file.bytes.get(), file.size, SimulationCheckValue(), replay, why);
}
