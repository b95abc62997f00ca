/*
 * Brings the game up without a window and then advances it on demand. StartHeadlessGame is called
 * first: it leaves its results in the game's global state, stops at the first failing step and
 * hands the GL context to the caller. The two step functions then each advance the program once
 * under gameMutex and write any files it asked for after the lock is released.
 */
#include "tools/capture/headless_game.h"

#include <ctime>
#include <mutex>

#include "game/menus/high_scores.h"
#include "game/assets/asset_catalogue.h"
#include "game/shell/state/game_state.h"
#include "game/render/renderer_setup.h"
#include "game/render/viewport.h"
#include "game/replay/check_value.h"
#include "game/replay/high_score_proof.h"
#include "game/replay/program_tick.h"
#include "game/replay/replay_files.h"
#include "game/sim/lane_oil.h"
#include "game/sim/random_draw.h"

std::unique_ptr<HeadlessGl> StartHeadlessGame(const HeadlessGameOptions& options,
                                              std::string* error) {
  LoadHighScores();
  ConstructModels();
  if (!LoadModels()) {
    *error = "could not load the models from data/ (run from the build folder)";
    return nullptr;
  }
  auto gl = std::make_unique<HeadlessGl>(options.width, options.height);
  if (!gl->ok()) {
    *error = "could not create an OSMesa context";
    return nullptr;
  }
  SetViewport(options.width, options.height);
  // The screen size is kept in 16 bits, so a width or height above 32767 would not survive this
  // cast.
  game.screenWidth = static_cast<int16_t>(options.width);
  game.screenHeight = static_cast<int16_t>(options.height);
  if (!SetUpRenderer()) {
    *error = "renderer set-up failed (no text texture in data/)";
    return nullptr;
  }
  // Seeded before the lane oil is generated, so that random draws made from here on follow from
  // options.seed.
  SeedGameRandom(options.seed);
  GenerateLaneOil();
  SimulationCheckValue();
  ProveHighScores();
  return gl;
}

namespace {

// The main loop's next pass, as the game runs it: the replay of a finished
// game and the save the tick requested, written with the lock released.
void WriteWhatTheTickAskedFor() {
  SaveFinishedGameReplay(static_cast<int64_t>(std::time(nullptr)));
  SaveRequestedHighScores(WriteHighScoreFile);
}

}  // namespace

void RunGameTick() {
  {
    // The inner block ends the lock before the file writing below, so slow disk work does not hold
    // up other users of gameMutex.
    std::lock_guard<std::mutex> lock(gameMutex);
    RunProgramTick();
  }
  WriteWhatTheTickAskedFor();
}

int RunTimerMillisecond() {
  int ticks = 0;
  {
    std::lock_guard<std::mutex> lock(gameMutex);
    ticks = RunProgramPeriod();
  }
  WriteWhatTheTickAskedFor();
  return ticks;
}
