/*
 * Starts the game once for the whole test program. The pointer handed out at registration is valid
 * at once, but its gl and startState are filled only when GoogleTest runs SetUp, before the first
 * test. The environment owns the GL context and lends it out as a raw pointer, which scripts need
 * non-null.
 */
#include "tests/support/headless_game_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "tools/capture/capture_script.h"
#include "tools/capture/headless_game.h"

namespace {

class Environment : public ::testing::Environment {
 public:
  explicit Environment(const char* captureDir) { state.captureDir = captureDir; }

  void SetUp() override {
    if (!std::filesystem::exists("data")) {
      state.startError = "no data/ in the working folder";
      return;
    }
    HeadlessGameOptions options;
    context_ = StartHeadlessGame(options, &state.startError);
    state.gl = context_.get();
    // Copied only after a successful start; otherwise startState keeps its defaults.
    if (state.gl) state.startState = game;
    std::filesystem::create_directories(state.captureDir);
  }
  void TearDown() override {
    // Cleared first, so the shared state never points at a destroyed context.
    state.gl = nullptr;
    context_.reset();
  }

  HeadlessGameEnvironment state;

 private:
  std::unique_ptr<HeadlessGl> context_;
};

}  // namespace

const HeadlessGameEnvironment* AddHeadlessGameEnvironment(const char* captureDir) {
  auto* environment = new Environment(captureDir);  // GoogleTest owns it
  ::testing::AddGlobalTestEnvironment(environment);
  return &environment->state;
}

void PlayCaptureScript(const HeadlessGameEnvironment& environment, const std::string& script) {
  std::vector<ScriptCommand> commands;
  std::string error;
  // A failed ASSERT leaves only this function; the calling test runs on.
  ASSERT_TRUE(ParseCaptureScript(script, commands, &error)) << error;
  std::ostringstream out;
  CaptureRunner runner(*environment.gl, out, environment.captureDir);
  ASSERT_TRUE(runner.Run(commands, &error)) << error;
}
