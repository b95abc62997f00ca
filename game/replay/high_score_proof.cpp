/*
 * Decides for each high-score row whether its replay file really yields the row's score.
 * ProveHighScores stamps the file with its size and time and looks for a matching earlier result
 * in the proofs file. Only without a match does it run the simulation again through ScoreOfReplay.
 * The results for the linked files are then written back if anything changed, so that later starts
 * can skip the work.
 */
#include "game/replay/high_score_proof.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/menus/high_score_links.h"
#include "game/replay/check_value.h"
#include "game/replay/replay_files.h"
#include "game/replay/resimulation.h"
#include "game/shell/state/game_state.h"
#include "platform/atomic_file.h"
#include "platform/file_kind.h"
#include "platform/utf8_path.h"

namespace fs = std::filesystem;

namespace {

// What a file came to when it was last played again.
struct Proof {
  std::string name;
  uint64_t size = 0;
  int64_t time = 0;
  uint64_t checkValue = 0;
  int score = -1;  // -1: refused
  // Every bowler's total of a game several bowlers shared (the winner's is
  // `score`); each of their rows links to the same file.
  std::vector<int> others;
};

bool ScoresRow(const Proof& proof, int16_t rowScore) {
  // A refused replay proves nothing, not even a row whose score is -1.
  if (proof.score < 0) return false;
  if (proof.score == rowScore) return true;
  for (int other : proof.others)
    if (other == rowScore) return true;
  return false;
}

// Its size and modification time, as the proof keeps them.
bool Stamp(const fs::path& path, uint64_t* size, int64_t* time) {
  std::error_code error;
  if (KindOfFile(Utf8FromPath(path).c_str()) != FileKind::Regular) return false;
  *size = fs::file_size(path, error);
  if (error) return false;
  *time = static_cast<int64_t>(fs::last_write_time(path, error).time_since_epoch().count());
  return !error;
}

// A missing file gives an empty list, and a line that doesn't parse is skipped, which merely means
// that its replay is simulated again.
std::vector<Proof> ReadProofs(const fs::path& file) {
  std::vector<Proof> proofs;
  if (KindOfFile(Utf8FromPath(file).c_str()) != FileKind::Regular) return proofs;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line) && proofs.size() < 1000) {
    std::istringstream fields(line);
    Proof proof;
    std::string check;
    if (!(fields >> proof.name >> proof.size >> proof.time >> check >> proof.score)) continue;
    if (!IsReplayName(proof.name.c_str())) continue;
    // Any numbers after the score are the bowlers' totals, at most kMaxBowlers; a line without
    // them leaves the list empty.
    int other = 0;
    while (proof.others.size() < kMaxBowlers && fields >> other) proof.others.push_back(other);
    // The check value is stored as 16 hexadecimal digits, so it is read as text first and
    // converted here in base 16.
    proof.checkValue = std::strtoull(check.c_str(), nullptr, 16);
    proofs.push_back(proof);
  }
  return proofs;
}

void WriteProofs(const fs::path& file, const std::vector<Proof>& proofs) {
  std::string text;
  for (const Proof& proof : proofs) {
    char line[160];
    std::snprintf(line, sizeof line, "%s %" PRIu64 " %" PRId64 " %016" PRIx64 " %d",
                  proof.name.c_str(), proof.size, proof.time, proof.checkValue, proof.score);
    text += line;
    for (int other : proof.others) text.append(" ").append(std::to_string(other));
    text += "\n";
  }
  const std::string name = Utf8FromPath(file);
  // Without the write the new results are lost, and those replays run again at the next start.
  if (ExistsUnwritable(name.c_str())) return;
  WriteFileAtomically(name.c_str(), reinterpret_cast<const uint8_t*>(text.data()),
                      text.size(), nullptr);
}

// Its score, -1 when refused; with several bowlers each one's total in `others`.
int ScoreOfReplay(const fs::path& path, std::vector<int>* others) {
  Replay replay;
  std::string why;
  if (!ReadReplayFile(Utf8FromPath(path), &replay, &why)) return -1;
  const ReplayOutcome outcome = ResimulateReplay(replay);
  if (!outcome.sound) return -1;
  // A single bowler's total is the score itself, so `others` stays empty then, as it does for a
  // refused replay.
  if (outcome.bowlerCount > 1)
    for (int b = 0; b < outcome.bowlerCount; ++b) others->push_back(outcome.bowlerTotals[b]);
  return outcome.score;
}

}  // namespace

void ProveHighScores() {
  // Rows start unproven, so the early `continue`s below can leave a row without setting it.
  std::memset(game.highScoreProven, 0, sizeof game.highScoreProven);
  const fs::path folder = PathFromUtf8(ReplayFolder());
  const fs::path proofsFile = folder / kProofsFileName;
  std::vector<Proof> known = ReadProofs(proofsFile);
  std::vector<Proof> kept;
  bool changed = false;
  const uint64_t checkValue = SimulationCheckValue();
  for (int row = 0; row < 10; ++row) {
    // strnlen bounds the read in case the name fills its array with no terminating zero.
    const std::string name(game.highScoreReplays[row], strnlen(game.highScoreReplays[row], kReplayNameSize));
    if (!IsReplayName(name.c_str())) continue;
    Proof proof;
    proof.name = name;
    proof.checkValue = checkValue;
    if (!Stamp(folder / name, &proof.size, &proof.time)) continue;
    bool found = false;
    for (const Proof& old : known) {
      // All four must agree: a changed file or another check value makes the old result worthless.
      if (old.name == name && old.size == proof.size && old.time == proof.time &&
          old.checkValue == checkValue) {
        proof.score = old.score;
        proof.others = old.others;
        found = true;
      }
    }
    if (!found) {
      proof.score = ScoreOfReplay(folder / name, &proof.others);
      // A refusal (-1) is kept as well, so a bad file isn't simulated at every start.
      changed = true;
    }
    game.highScoreProven[row] = ScoresRow(proof, game.highScores[row]) ? 1 : 0;
    bool listed = false;
    // Several rows can link to one file, which gets a single line.
    for (const Proof& k : kept) listed = listed || k.name == name;
    if (!listed) kept.push_back(proof);
  }
  // A differing count means that some old entries are no longer linked: 12 known and 8 kept
  // rewrites the file, even with no new result.
  if (changed || kept.size() != known.size()) WriteProofs(proofsFile, kept);
}
