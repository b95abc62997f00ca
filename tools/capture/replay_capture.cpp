/*
 * Plays a recorded game twice: first as an undrawn simulation that must come out sound, then
 * through the normal playback, with pictures taken between ticks. Playback state belongs to the
 * game and is touched under gameMutex, while drawing and writing happen outside it. The score
 * printed at the end is the one from the first pass.
 */
#include "tools/capture/replay_capture.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>

#include "game/render/frame.h"
#include "game/replay/playback.h"
#include "game/replay/replay_files.h"
#include "game/replay/resimulation.h"
#include "game/shell/state/game_state.h"
#include "tools/capture/headless_game.h"

namespace {

bool Picture(HeadlessGl& gl, const std::filesystem::path& folder, uint64_t tick, std::ostream& out,
             std::string* error) {
  char name[32];
  // Padding to seven digits keeps the files in tick order when sorted by name, up to tick 9999999.
  std::snprintf(name, sizeof name, "replay-%07llu.png", static_cast<unsigned long long>(tick));
  const std::string path = (folder / name).string();
  DrawFrame();
  if (!gl.WritePng(path)) {
    *error = "could not write " + path;
    return false;
  }
  out << "tick " << tick << " render " << path << "\n";
  return true;
}

}  // namespace

bool CaptureReplay(HeadlessGl& gl, const std::string& file, long every,
                   const std::string& outputDir, std::ostream& out, std::string* error) {
  auto replay = std::make_unique<Replay>();
  std::string why;
  if (!ReadReplayFile(file, replay.get(), &why)) {
    *error = file + ": refused: " + why;
    return false;
  }
  const ReplayOutcome outcome = ResimulateReplay(*replay);
  if (!outcome.sound) {
    *error = file + ": refused: " + outcome.refusal;
    return false;
  }
  // A folder that cannot be made is not reported here; writing the first picture then fails and
  // gives the reason.
  std::error_code ignored;
  std::filesystem::create_directories(outputDir, ignored);
  {
    std::lock_guard<std::mutex> lock(gameMutex);
    // The replay is given away here, so it has to be simulated before this point.
    StartWholeGamePlayback(std::move(replay), false);
  }
  bool ok = true;
  uint64_t tick = 0;
  while (ok) {
    RunGameTick();
    bool finished;
    {
      std::lock_guard<std::mutex> lock(gameMutex);
      finished = PlaybackFinished();
      tick = PlaybackTicksPlayed();
    }
    if (finished) break;
    // The divisor `every` must not be 0. The finish test comes first, so a last tick that is also
    // a multiple is pictured once, after the loop.
    if (tick % static_cast<uint64_t>(every) == 0) ok = Picture(gl, outputDir, tick, out, error);
  }
  if (ok) ok = Picture(gl, outputDir, tick, out, error);
  {
    // Reached after a failed picture too, so playback does not stay active when false is returned.
    std::lock_guard<std::mutex> lock(gameMutex);
    EndPlayback();
  }
  if (ok) out << "score " << outcome.score << "\n";
  return ok;
}
