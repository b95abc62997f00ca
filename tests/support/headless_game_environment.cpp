#include "tests/support/headless_game_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tools/capture/headless_game.h"

namespace {

class Environment : public ::testing::Environment {
 public:
  explicit Environment(const char* captureDir) : captureDir_(captureDir) {}

  void SetUp() override {
    if (!std::filesystem::exists("data")) {
      state.startError = "no data/ in the working folder";
      return;
    }
    HeadlessGameOptions options;
    context_ = StartHeadlessGame(options, &state.startError);
    state.gl = context_.get();
    if (state.gl) state.startState = game;
    std::filesystem::create_directories(captureDir_);
  }
  void TearDown() override {
    state.gl = nullptr;
    context_.reset();
  }

  HeadlessGameEnvironment state;

 private:
  const char* captureDir_;
  std::unique_ptr<HeadlessGl> context_;
};

}  // namespace

const HeadlessGameEnvironment* AddHeadlessGameEnvironment(const char* captureDir) {
  auto* environment = new Environment(captureDir);  // GoogleTest owns it
  ::testing::AddGlobalTestEnvironment(environment);
  return &environment->state;
}
