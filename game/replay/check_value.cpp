#include "game/replay/check_value.h"

#include <memory>

#include "game/menus/game_tick.h"
#include "game/menus/starting_values.h"
#include "game/replay/game_fields.h"
#include "game/replay/input_log.h"
#include "game/replay/parked_game.h"
#include "game/sim/lane_oil.h"
#include "game/sim/pinsetter.h"
#include "game/sim/random_draw.h"
#include "game/sim/sound_cue.h"
#include "platform/virtual_keys.h"

namespace {

constexpr uint32_t kSeed = 20261218;
// No step of the fixed game may take longer; a build where one does still
// gets a value, just another one.
constexpr int kPatience = 200000;
// Slow motion at a tenth of the speed, among the pins.
constexpr int kKeySlowMotion = '5';

void Ticks(int count) {
  for (int i = 0; i < count; ++i) GameTick();
}

void Press(int key) {
  game.keyDown[key] = 1;
  GameTick();
  game.keyDown[key] = 0;
  GameTick();
}

template <typename Done>
void HoldUntil(int key, Done done) {
  game.keyDown[key] = 1;
  for (int i = 0; i < kPatience && !done(); ++i) GameTick();
  game.keyDown[key] = 0;
}

template <typename Done>
void WaitUntil(Done done) {
  for (int i = 0; i < kPatience && !done(); ++i) GameTick();
}

// Title, "GO", a ball at the pocket from the middle of the stance, slowed down
// among the pins, then the pinsetter's whole cycle up to the next ball.
void PlayTheFixedGame() {
  auto fresh = std::make_unique<GameState>();
  CopyGameFields(*fresh, game);
  WriteTickInput(TickInput{}, game);
  game.ballCount = 1;
  game.ballAngleStep = 360;
  SeedGameRandom(kSeed);
  SetStartingValues();
  SetUpNextBall();
  GenerateLaneOil();

  Press(kKeyEnter);
  Press(kKeyEnter);
  HoldUntil(kKeyRight, [] { return game.ballHoldState == 1; });
  game.keyDown[kKeyLeft] = 1;
  Ticks(840);
  game.keyDown[kKeyLeft] = 0;
  Press(kKeyEnter);
  Ticks(504);
  Press(kKeyEnter);
  Ticks(600);
  Press(kKeyEnter);
  Ticks(450);
  Press(kKeyEnter);
  WaitUntil([] { return game.ballY < 60; });
  game.keyDown[kKeySlowMotion] = 1;
  Ticks(1500);
  game.keyDown[kKeySlowMotion] = 0;
  Press('0');
  WaitUntil([] { return game.approachActive == 0; });
  game.pendingMouseX = 37;
  game.leftButtonClicked = 1;
  Ticks(100);
}

}  // namespace

uint64_t SimulationCheckValue() {
  static uint64_t value = 0;
  if (value != 0) return value;
  ParkedGame parked;
  parked.Park();
  const CueSink sink = SetCueSink(nullptr);
  PlayTheFixedGame();
  const uint64_t digest = HashGameFields(game) ^ (GameFieldListSignature() * 0x9E3779B97F4A7C15ull) ^
                          (uint64_t{GameRandomState()} << 17);
  SetCueSink(sink);
  parked.Restore();
  value = digest == 0 ? 1 : digest;
  return value;
}
