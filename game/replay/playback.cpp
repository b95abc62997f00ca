#include "game/replay/playback.h"

#include <cstring>

#include "game/menus/fast_forward.h"
#include "game/menus/game_tick.h"
#include "game/replay/game_recorder.h"
#include "game/replay/input_log.h"
#include "game/replay/parked_game.h"
#include "game/replay/swallowed_keys.h"
#include "platform/virtual_keys.h"

namespace {

enum class Kind { LastBall, WholeGame };

// The instant replay looks from beside the deck for this long before the ball
// gets to the pins.
constexpr int64_t kDeckCameraLeadTicks = 2000;

// The digits' pace of a whole game, as the game's own slow motion (1 slowest,
// 0 back to full speed).
struct Pace {
  int key;
  float rate;
};
constexpr Pace kPaces[10] = {
    {'1', 0.001f}, {'2', 0.005f}, {'3', 0.01f}, {'4', 0.05f}, {'5', 0.1f},
    {'6', 0.25f},  {'7', 0.5f},   {'8', 0.7f},  {'9', 0.9f},  {'0', 1.0f},
};

struct Playback {
  bool running = false;
  Kind kind = Kind::LastBall;
  ParkedGame parked;
  std::unique_ptr<Replay> file;  // a whole game's replay, which the cursor walks
  InputCursor cursor;
  uint64_t ticksLeft = 0;
  uint64_t played = 0;
  int64_t deckCameraFrom = -1;
  bool holdAtEnd = false;
  bool finished = false;
  bool idle = false;  // the last tick played: nothing pressed, the ball not yet thrown
  float rate = 1;
  float credit = 0;
  uint8_t physicalKeys[256] = {};  // the keyboard as the event pump reports it
  uint8_t wentDown[256] = {};      // keys pressed while the replay played
};

Playback playback;

void BeginPlayback(Kind kind) {
  playback.parked.Park();
  playback.kind = kind;
  playback.played = 0;
  playback.finished = false;
  playback.rate = 1;
  playback.credit = 0;
  std::memcpy(playback.physicalKeys, game.keyDown, sizeof playback.physicalKeys);
  std::memset(playback.wentDown, 0, sizeof playback.wentDown);
  playback.running = true;
}

// What the pump wrote since the last tick, read over the keys left for it.
struct LiveInput {
  bool keyPressed = false;
  bool escapePressed = false;
  bool clicked = false;
};

LiveInput ReadLiveInput() {
  LiveInput live;
  for (int key = 0; key < 256; ++key) {
    const uint8_t down = game.keyDown[key] ? 1 : 0;
    if (down && !playback.physicalKeys[key]) {
      live.keyPressed = true;
      playback.wentDown[key] = 1;
      if (key == kKeyEscape) live.escapePressed = true;
    }
    playback.physicalKeys[key] = down;
  }
  live.clicked = game.leftButtonClicked || game.rightButtonClicked;
  return live;
}

// The pump adds to what it finds: the replay's input is taken away again, the
// keyboard put back, so the next tick sees only what the player did meanwhile.
void LeaveInputForThePump() {
  std::memcpy(game.keyDown, playback.physicalKeys, sizeof game.keyDown);
  game.lastKeyCode = 0;
  game.leftButtonClicked = game.rightButtonClicked = 0;
  game.pendingMouseX = game.pendingMouseY = 0;
}

void ReadPace() {
  for (const Pace& pace : kPaces) {
    if (playback.physicalKeys[pace.key]) {
      playback.rate = pace.rate;
      return;
    }
  }
}

void ShowDeckCamera() {
  int16_t deck = 0;
  if (playback.deckCameraFrom >= 0 && static_cast<int64_t>(playback.played) >= playback.deckCameraFrom) {
    // The machine coming down would fill this camera's picture: once its
    // cycle starts, the follow camera watches it, as in the game.
    if (game.ballReturnStage > 0)
      playback.deckCameraFrom = -1;
    else
      deck = 1;
  }
  game.replayShow.deckCamera = deck;
}

// One tick of the replay; false when there is none left to play.
bool PlayOneTick() {
  TickInput input;
  if (playback.ticksLeft > 0 && playback.cursor.Next(&input)) {
    --playback.ticksLeft;
  } else if (playback.holdAtEnd) {
    input = TickInput{};
  } else {
    playback.finished = true;
    return false;
  }
  WriteTickInput(input, game);
  GameTick();
  ++playback.played;
  bool nothingPressed = input.clicks == 0 && input.mouseX == 0 && input.mouseY == 0;
  for (uint8_t keys : input.keys) nothingPressed = nothingPressed && keys == 0;
  playback.idle = nothingPressed && game.approachActive == 0 && game.throwStage == 0;
  ShowDeckCamera();
  // A sound replay never leaves the game screen; one that does stops here,
  // before the screens beyond could reach past the replayed game.
  if (game.screenMode != InGame) {
    playback.ticksLeft = 0;
    playback.holdAtEnd = false;
    playback.finished = true;
    return false;
  }
  if (playback.ticksLeft == 0 && !playback.holdAtEnd) playback.finished = true;
  return true;
}

}  // namespace

bool StartLastBallReplay() {
  RecordedBall ball;
  if (playback.running || !LastRecordedBall(&ball)) return false;
  BeginPlayback(Kind::LastBall);
  LoadGameStart(*ball.start, ball.random);
  playback.cursor = InputCursor(ball.log, ball.firstTick);
  playback.ticksLeft = ball.ticks;
  playback.holdAtEnd = false;
  playback.deckCameraFrom =
      ball.pinsReachedTick < 0 ? -1
                               : (ball.pinsReachedTick > kDeckCameraLeadTicks
                                      ? ball.pinsReachedTick - kDeckCameraLeadTicks
                                      : 0);
  game.replayShow = {1, 0};
  LeaveInputForThePump();
  return true;
}

void StartWholeGamePlayback(std::unique_ptr<Replay> replay, bool holdAtEnd) {
  if (playback.running) EndPlayback();
  BeginPlayback(Kind::WholeGame);
  playback.file = std::move(replay);
  LoadGameStart(*playback.file->start, playback.file->startRandom);
  playback.cursor = InputCursor(&playback.file->log, 0);
  playback.ticksLeft = playback.file->ticks;
  playback.holdAtEnd = holdAtEnd;
  playback.deckCameraFrom = -1;
  game.replayShow = {1, 0};
  LeaveInputForThePump();
}

bool PlaybackRunning() { return playback.running; }

bool PlaybackFinished() { return playback.running && playback.finished; }

uint64_t PlaybackTicksPlayed() { return playback.played; }

void StepPlayback() {
  if (!playback.running) return;
  const LiveInput live = ReadLiveInput();
  if (playback.kind == Kind::LastBall) {
    if (live.keyPressed || live.clicked) {
      EndPlayback();
      return;
    }
    // While the replayed player does nothing before the throw, the replay
    // runs on eight times as fast, as fast-forward runs a ball let go: the
    // same ticks, sooner.
    int ticks = 0;
    do {
      if (!PlayOneTick() || playback.finished) {
        EndPlayback();
        return;
      }
    } while (++ticks < kFastForwardTicks && playback.idle);
  } else {
    if (live.escapePressed) {
      EndPlayback();
      game.quitRequested = 1;
      return;
    }
    ReadPace();
    playback.credit += playback.rate;
    while (playback.credit >= 1) {
      playback.credit -= 1;
      if (!PlayOneTick()) break;
    }
  }
  LeaveInputForThePump();
}

void EndPlayback() {
  if (!playback.running) return;
  playback.parked.Restore();
  // The live game gets the keyboard as it is now, without what was pressed
  // to end the replay, and none of the clicks meanwhile.
  std::memcpy(game.keyDown, playback.physicalKeys, sizeof game.keyDown);
  game.leftButtonClicked = game.rightButtonClicked = 0;
  SwallowKeys(playback.wentDown);
  game.replayShow = {0, 0};
  playback.running = false;
  playback.file.reset();
}

GameState& LiveGame() { return playback.running ? playback.parked.live() : game; }
