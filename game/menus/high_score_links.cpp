/*
 * Turns the rows' replay names into lines of text and back. Both directions pass through
 * StoreName, so a string that IsReplayName refuses becomes an empty name in memory and "-" in the
 * file. Loading fills the game state directly, while saving works from the copy
 * CurrentHighScoreLinks takes, so the disk write reads no row of the live table.
 */
#include "game/menus/high_score_links.h"

#include <cstring>

#include "game/menus/high_scores.h"
#include "platform/atomic_file.h"
#include "platform/file_kind.h"

namespace {

constexpr int kRows = 10;
// Ten names and their line ends.
constexpr size_t kMaxFileSize = kRows * (kReplayNameSize + 2);

bool NameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
         c == '_';
}

void StoreName(char (&to)[kReplayNameSize], const std::string& name) {
  // Clearing the whole field first ends the name with a NUL, as an accepted name is at most
  // kReplayNameSize - 1 characters.
  std::memset(to, 0, sizeof to);
  if (IsReplayName(name.c_str())) std::memcpy(to, name.data(), name.size());
}

}  // namespace

std::string HighScoreLinksFileName() {
  std::string name = highScoreFileName;
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  // Only a dot after the last slash starts an extension: "a.b/scores" becomes "a.b/scores.links",
  // not "a.links".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  return name + ".links";
}

bool IsReplayName(const char* name) {
  const size_t length = std::strlen(name);
  if (length <= 4 || length >= static_cast<size_t>(kReplayNameSize)) return false;
  if (std::strcmp(name + length - 4, ".qvr") != 0) return false;
  for (size_t i = 0; i + 4 < length; ++i)
    if (!NameCharacter(name[i])) return false;
  return true;
}

void LoadHighScoreLinks() {
  std::memset(game.highScoreReplays, 0, sizeof game.highScoreReplays);
  std::memset(game.highScoreProven, 0, sizeof game.highScoreProven);
  uint8_t bytes[kMaxFileSize];
  size_t size = 0;
  const std::string file = HighScoreLinksFileName();
  if (!ReadFilePrefix(file.c_str(), bytes, sizeof bytes, &size)) return;
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  size_t at = 0;
  for (int row = 0; row < kRows && at < text.size(); ++row) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A "-" line is too short for a replay name, so it leaves its row empty but still uses up that
    // row.
    StoreName(game.highScoreReplays[row], line);
    at = end + 1;
  }
}

HighScoreLinks CurrentHighScoreLinks() {
  HighScoreLinks links;
  for (int row = 0; row < kRows; ++row) {
    std::string name(game.highScoreReplays[row], strnlen(game.highScoreReplays[row], kReplayNameSize));
    StoreName(links.names[row], name);
  }
  return links;
}

void WriteHighScoreLinks(const HighScoreLinks& links) {
  const std::string file = HighScoreLinksFileName();
  std::string text;
  bool any = false;
  for (const auto& name : links.names) {
    any = any || name[0] != '\0';
    text += name[0] != '\0' ? std::string(name, strnlen(name, kReplayNameSize)) : "-";
    text += '\n';
  }
  // With no names left, an existing file is still rewritten as ten "-" lines, or its old links
  // would return at the next load.
  if (!any && KindOfFile(file.c_str()) == FileKind::Missing) return;
  if (ExistsUnwritable(file.c_str())) return;
  WriteFileAtomically(file.c_str(), reinterpret_cast<const uint8_t*>(text.data()), text.size(), nullptr);
}
