/*
 * Proves a replay file by playing its game again and prints the result. CheckReplay turns away a
 * file that cannot be read or does not come out sound, and only then lets PrintGame write the
 * details, so a refused file yields a single line.
 */
#include "tools/check/replay_check.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "game/replay/replay_files.h"
#include "game/replay/resimulation.h"

namespace {

// An empty text stands for no mark, and PrintGame then leaves out the comma as well.
std::string MarkText(const BallResult& ball) {
  switch (ball.mark) {
    case 10: return "spare";
    case 11: return "strike";
    default: return "";
  }
}

std::string RecordedAt(int64_t seconds) {
  const std::time_t when = static_cast<std::time_t>(seconds);
  char text[32] = "an unknown time";
  // gmtime gives null for a time it cannot represent; the text set above is then returned
  // unchanged.
  if (const std::tm* utc = std::gmtime(&when)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", utc);
  return text;
}

void PrintGame(const char* path, const Replay& replay, const ReplayOutcome& outcome) {
  // A tick counts as one millisecond: 754321 ticks make 754 seconds, printed as 12 min 34 s.
  const uint64_t seconds = replay.ticks / 1000;
  std::printf("Replay %s: recorded %s by Quorvex %s, %llu ticks (%llu min %02llu s of play), %zu input runs\n",
              path, RecordedAt(replay.recordedAt).c_str(), replay.gameVersion.c_str(),
              static_cast<unsigned long long>(replay.ticks), static_cast<unsigned long long>(seconds / 60),
              static_cast<unsigned long long>(seconds % 60), replay.log.size());
  const bool company = outcome.bowlerCount > 1;
  for (const BallResult& ball : outcome.balls) {
    const std::string mark = MarkText(ball);
    if (company) std::printf("  bowler %d", ball.bowler + 1);
    std::printf("  frame %2d ball %d: %2d pin%s%s%s\n", ball.frame, ball.ball, ball.pins,
                ball.pins == 1 ? "" : "s", mark.empty() ? "" : ", ", mark.c_str());
  }
  // For a single bowler, company is false and the loop does not run; the score line at the end is
  // enough.
  for (int b = 0; company && b < outcome.bowlerCount; ++b)
    std::printf("  bowler %d scores %d\n", b + 1, outcome.bowlerTotals[b]);
  std::printf(company ? "  the last bowler's frame totals:" : "  frame totals:");
  for (int16_t total : outcome.frameTotals) std::printf(" %d", total);
  // True only because CheckReplay has already tested outcome.sound; keep that test ahead of any
  // call to this function.
  std::printf("\n  played again, the game ends in the state it was recorded in\n");
  std::printf("score %d\n", outcome.score);
}

}  // namespace

int CheckReplay(const char* path) {
  Replay replay;
  std::string why;
  if (!ReadReplayFile(path, &replay, &why)) {
    std::printf("Replay %s: REFUSED: %s\n", path, why.c_str());
    return 1;
  }
  const ReplayOutcome outcome = ResimulateReplay(replay);
  if (!outcome.sound) {
    std::printf("Replay %s: REFUSED: %s\n", path, outcome.refusal.c_str());
    return 1;
  }
  PrintGame(path, replay, outcome);
  return 0;
}
