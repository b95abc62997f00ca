/*
 * Runs the real program entry and its loop on fakes that write to one shared call log, so a test
 * can compare whole sequences from start-up to shutdown. File-level variables steer the fakes:
 * waiting events, success switches, clock readings, and hooks that run inside a draw or swap to
 * stand in for the tick or the user. The fixture resets them before each test, since they would
 * otherwise carry over. The frame rate text is tested on its own at the end.
 */
#include "game/shell/program_entry.h"

#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "game/menus/high_scores.h"
#include "game/shell/frame_rate_report.h"
#include "game/shell/state/game_state.h"
#include "game/shell/window_events.h"
#include "platform/message_box.h"
#include "platform/virtual_keys.h"

namespace {

// Everything the fakes did, in order; runs of the same call collapse to one
// entry.
std::vector<std::string> calls;
// Only neighbours collapse: draw and swap in turn are all logged, but the swaps of a minimised
// window leave a single entry. The draws and swaps counters hold the true numbers.
void Log(const std::string& call) {
  if (calls.empty() || calls.back() != call) calls.push_back(call);
}

std::deque<WindowEvent> queue;
int draws = 0;
int swaps = 0;
bool modelsLoad = true;
bool windowOpens = true;
bool timerStarts = true;
// A full run takes two readings, one before the timer starts and one after shutdown; their
// difference is the time the frame rate is averaged over. With none left the clock reads 0.
std::deque<int64_t> clockReadings;
// What the frame does on its n-th call (1-based), standing in for a tick or the
// user acting while the game runs.
void (*onDraw)(int frame) = nullptr;
// Needed beside onDraw because a minimised window swaps without drawing.
void (*onSwap)(int swap) = nullptr;
int drawResult = 1;

WindowEvent Event(WindowEventType type) {
  WindowEvent event;
  event.type = type;
  return event;
}

bool FakePoll(WindowEvent* event) {
  // An empty queue is what lets the loop go on to a frame; events that a hook adds are found on
  // the next pass.
  if (queue.empty()) return false;
  *event = queue.front();
  queue.pop_front();
  return true;
}
// The real handling; its PostQuit posts the Quit event the way the platform does.
void FakeDispatch(const WindowEvent& event) {
  Log("dispatch");
  if (HandleWindowEvent(event) == WindowAction::PostQuit) queue.push_back(Event(WindowEventType::Quit));
}
int FakeDraw() {
  Log("draw");
  ++draws;
  if (onDraw) onDraw(draws);
  return drawResult;
}
void FakeSwap() {
  Log("swap");
  ++swaps;
  if (onSwap) onSwap(swaps);
}

void FakeWriteHighScores(const HighScoreFileBytes&) { Log("writeHighScores"); }

// Stands in for the message box, so that a test neither opens one nor waits for a click, and the
// text lands in the log in its place among the other calls.
void RecordBox(const char* text, const char* caption, MessageIcon icon) {
  Log(std::string("box ") + caption + (icon == MessageIcon::Error ? " (error): " : ": ") + text);
}

GameProgram FakeProgram() {
  GameProgram p;
  p.loadHighScores = [] { Log("loadHighScores"); };
  p.constructModels = [] { Log("constructModels"); };
  p.loadModels = [] {
    Log("loadModels");
    return modelsLoad;
  };
  p.openSoundCues = [] { Log("openSoundCues"); };
  p.loadSettingsAndCreateWindow = [](const char* title) {
    Log(std::string("settingsAndWindow ") + title);
    return windowOpens;
  };
  p.generateLaneOil = [] { Log("generateLaneOil"); };
  p.startTimer = [] {
    Log("startTimer");
    return timerStarts;
  };
  p.stopTimer = [] { Log("stopTimer"); };
  p.destroyGameWindow = [] { Log("destroyGameWindow"); };
  p.closeSoundCues = [] { Log("closeSoundCues"); };
  p.clockSeconds = [] {
    Log("clock");
    const int64_t now = clockReadings.empty() ? 0 : clockReadings.front();
    if (!clockReadings.empty()) clockReadings.pop_front();
    return now;
  };
  p.loop = {FakePoll, FakeDispatch, FakeDraw, FakeSwap, FakeWriteHighScores};
  return p;
}

class ProgramEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    queue.clear();
    draws = swaps = 0;
    modelsLoad = windowOpens = timerStarts = true;
    clockReadings.clear();
    onDraw = nullptr;
    onSwap = nullptr;
    drawResult = 1;
    game = GameState{};
    game.quitRequested = 9;  // start-up must clear it
    // These leftovers differ from the 0 and -1 that the first test expects, so those values can
    // only come from RunGame.
    game.ballIndex = 4;
    game.entryRow = 3;
    previousHandler = SetMessageBoxHandler(RecordBox);
  }
  void TearDown() override { SetMessageBoxHandler(previousHandler); }
  MessageBoxHandler previousHandler = nullptr;
};

const std::vector<std::string> kStartUp = {
    "loadHighScores",  "constructModels", "loadModels", "openSoundCues",
    "settingsAndWindow Quorvex", "generateLaneOil", "clock", "startTimer"};

// Takes the first list by value, so kStartUp itself stays as it is.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

TEST_F(ProgramEntry, CloseRequestEndsTheLoopAndShutsDownInOrder) {
  clockReadings = {100, 110};
  // Three events are waiting at the start: all are handled before any frame.
  queue = {Event(WindowEventType::KeyDown), Event(WindowEventType::LeftButtonDown),
           Event(WindowEventType::RightButtonDown)};
  queue[0].key = kKeyA;
  onDraw = [](int frame) {
    // The request arrives while frame 3 is drawn: that frame is still swapped, and the event is
    // dispatched on the next pass. Three swaps in 10 seconds give the rate of 0.3.
    if (frame == 3) queue.push_back(Event(WindowEventType::CloseRequested));
  };
  EXPECT_EQ(RunGame(FakeProgram()), 0);
  EXPECT_EQ(calls, Then(kStartUp, {"dispatch", "draw", "swap", "draw", "swap", "draw", "swap",
                                   "dispatch", "stopTimer", "destroyGameWindow",
                                   "closeSoundCues", "clock",
                                   "box FRAMERATE TEST: FPS: 0.300000"}));
  EXPECT_EQ(game.keyDown[kKeyA], 1);
  EXPECT_NE(game.quitRequested, 0);
  EXPECT_EQ(game.ballIndex, 0);
  EXPECT_EQ(game.entryRow, -1);
}

TEST_F(ProgramEntry, QuitFromTheTickEndsTheLoopWithTheAverageRate) {
  clockReadings = {1000, 1010};
  onDraw = [](int frame) {
    if (frame == 6000) game.quitRequested = 1;  // the title menu's quit, on the timer thread
  };
  EXPECT_EQ(RunGame(FakeProgram()), 0);
  EXPECT_EQ(swaps, 6000);
  const std::vector<std::string> shutdown = {"swap", "stopTimer", "destroyGameWindow",
                                             "closeSoundCues", "clock",
                                             "box FRAMERATE TEST: FPS: 600.000000"};
  // The thousands of draws and swaps in between are not compared, only both ends of the log; this
  // check keeps the two ranges below within it.
  ASSERT_GT(calls.size(), kStartUp.size() + shutdown.size());
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + kStartUp.size()), kStartUp);
  EXPECT_EQ(std::vector<std::string>(calls.end() - shutdown.size(), calls.end()), shutdown);
}

// The frame stands in for the tick that ends an entry: the loop writes the
// save on its next pass, once; one still pending when the loop ends is left to
// the shutdown save, which writes the newer table.
TEST_F(ProgramEntry, SaveRequestedByTheTickIsWrittenOnTheNextPass) {
  clockReadings = {0, 1};
  onDraw = [](int frame) {
    if (frame != 2 && frame != 4) return;
    // The hook runs on the loop's own thread, so the loop must not hold gameMutex while it draws:
    // a std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> lock(gameMutex);
    EndInitialsEntry();
    if (frame == 4) game.quitRequested = 1;
  };
  RunGame(FakeProgram());
  EXPECT_EQ(calls, Then(kStartUp, {"draw", "swap", "draw", "swap", "writeHighScores", "draw",
                                   "swap", "draw", "swap", "stopTimer", "destroyGameWindow",
                                   "closeSoundCues", "clock",
                                   "box FRAMERATE TEST: FPS: 4.000000"}));
  // The request from frame 4 is still pending, because the quit set with it ended the loop before
  // another pass could write it.
  EXPECT_NE(game.highScoreSaveRequested, 0);
}

TEST_F(ProgramEntry, MinimisedWindowSwapsWithoutDrawingAndCountsThoseSwaps) {
  clockReadings = {0, 2};
  queue = {Event(WindowEventType::Minimised)};
  // Swaps 1 to 5 happen minimised. The restore queued in swap 5 takes effect on the next pass, so
  // only frames 6 to 8 are drawn, yet all 8 swaps count: 8 in 2 seconds is 4.
  onSwap = [](int swap) {
    if (swap == 5) queue.push_back(Event(WindowEventType::Restored));
    if (swap == 8) game.quitRequested = 1;
  };
  RunGame(FakeProgram());
  EXPECT_EQ(swaps, 8);
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(calls.back(), "box FRAMERATE TEST: FPS: 4.000000");
}

TEST_F(ProgramEntry, FrameThatFailsEndsTheLoopWithoutASwap) {
  drawResult = 0;
  RunGame(FakeProgram());
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(swaps, 0);
}

TEST_F(ProgramEntry, FailedModelLoadShowsOnlyTheErrorBox) {
  modelsLoad = false;
  EXPECT_EQ(RunGame(FakeProgram()), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "loadHighScores", "constructModels", "loadModels",
                       "box Error (error): Couldn't load the model data\\model.ms3d"}));
  // The fixture's 9 is gone even on this early way out.
  EXPECT_EQ(game.quitRequested, 0);
}

TEST_F(ProgramEntry, NoWindowEndsTheProgramBeforeTheTimer) {
  windowOpens = false;
  EXPECT_EQ(RunGame(FakeProgram()), 0);
  // The sound cues were already open and have to be closed; there is no window to destroy and no
  // timer to stop.
  EXPECT_EQ(calls, (std::vector<std::string>{"loadHighScores", "constructModels", "loadModels",
                                             "openSoundCues", "settingsAndWindow Quorvex",
                                             "closeSoundCues"}));
}

TEST_F(ProgramEntry, TimerThatWillNotStartIsReportedAndTheWindowClosed) {
  timerStarts = false;
  EXPECT_EQ(RunGame(FakeProgram()), 0);
  // The timer never ran, so it is not stopped, and no second clock reading or frame rate box
  // follows.
  EXPECT_EQ(calls, Then(kStartUp, {"box Error (error): Couldn't start the game timer",
                                   "destroyGameWindow", "closeSoundCues"}));
}

TEST(FrameRateReport, FormatsTheAverageWithSixDecimals) {
  EXPECT_EQ(FormatFrameRate(6000, 10), "FPS: 600.000000");
  EXPECT_EQ(FormatFrameRate(1, 3), "FPS: 0.333333");
  EXPECT_EQ(FormatFrameRate(0, 5), "FPS: 0.000000");
}

TEST(FrameRateReport, ZeroSecondsGivesInfinityOrNotANumber) {
  // The division is done in floating point, where 42 / 0 is infinity and 0 / 0 is not a number. C
  // libraries print the latter differently, some with a sign, so the test only looks for "nan"
  // within the text.
  EXPECT_EQ(FormatFrameRate(42, 0), "FPS: inf");
  const std::string none = FormatFrameRate(0, 0);
  EXPECT_NE(none.find("nan"), std::string::npos) << none;
}

}  // namespace
