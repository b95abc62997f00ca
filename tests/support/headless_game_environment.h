// One headless game for a whole picture-test program: the game started as the
// capture runner starts it (data/ from the working folder, the renderer set
// up), its first state kept so each test starts from it. A program registers
// it once, at namespace scope:
//
//   const HeadlessGameEnvironment* const pictures =
//       AddHeadlessGameEnvironment("captures/render");
//
// and each test skips with `pictures->startError` when `pictures->gl` is null.
#pragma once

#include <string>

#include "game/shell/state/game_state.h"

class HeadlessGl;

struct HeadlessGameEnvironment {
  HeadlessGl* gl = nullptr;     // null until set up, or when the start failed
  GameState startState;         // `game` just after the start
  std::string startError;       // why there is no game
  const char* captureDir = "";  // where its scripts' pictures go
};

// Registered with GoogleTest; it also makes `captureDir` for the pictures.
const HeadlessGameEnvironment* AddHeadlessGameEnvironment(const char* captureDir);

// Runs a capture script on the environment's game, its pictures written into
// the capture folder; a script that does not parse or run fails the test.
void PlayCaptureScript(const HeadlessGameEnvironment& environment, const std::string& script);
