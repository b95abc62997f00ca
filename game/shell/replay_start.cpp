/*
 * Does the replay work that needs `game` to itself before the timer runs. With a file named, its
 * game is read and resimulated, and only a sound outcome starts playback; the high-score proofs
 * run only when no file is named.
 */
#include "game/shell/replay_start.h"

#include <cstdio>
#include <memory>
#include <string>

#include "game/replay/check_value.h"
#include "game/replay/high_score_proof.h"
#include "game/replay/playback.h"
#include "game/replay/replay_files.h"
#include "game/replay/resimulation.h"
#include "platform/message_box.h"

const char* replayFileToPlay = nullptr;

bool PrepareReplays() {
  SimulationCheckValue();
  if (!replayFileToPlay) {
    ProveHighScores();
    return true;
  }
  auto replay = std::make_unique<Replay>();
  std::string why;
  if (ReadReplayFile(replayFileToPlay, replay.get(), &why)) {
    const ReplayOutcome outcome = ResimulateReplay(*replay);
    if (outcome.sound) {
      // The window shows the game on to its end, until Escape.
      StartWholeGamePlayback(std::move(replay), true);
      return true;
    }
    // Replaces whatever the read left in why, so both kinds of failure share the message below.
    why = outcome.refusal;
  }
  const std::string message = std::string("Couldn't play the replay ") + replayFileToPlay + ": " + why;
  std::fprintf(stderr, "Quorvex: %s\n", message.c_str());
  ShowMessageBox(message.c_str(), "Replay", MessageIcon::Error);
  return false;
}
