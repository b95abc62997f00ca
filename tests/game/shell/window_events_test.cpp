#include "game/shell/window_events.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/shell/key_taps.h"
#include "game/shell/sim_timer.h"
#include "game/shell/state/game_state.h"
#include "platform/headless/headless_gl.h"
#include "platform/sdl/sdl_gamepads.h"
#include "platform/virtual_keys.h"

namespace {

// Builds an event with the key fields only. Tests that need a controller code, mouse motion or a
// size set those on the result.
WindowEvent Make(WindowEventType type, uint8_t key = 0, bool alt = false, bool repeat = false) {
  WindowEvent event;
  event.type = type;
  event.key = key;
  event.alt = alt;
  event.repeat = repeat;
  return event;
}

class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    game = GameState{};
    ReleaseAllKeys();
  }
};

TEST_F(WindowEvents, KeysAreRecordedByCodeAndRepeatsStoreTheCodeAgain) {
  EXPECT_EQ(HandleWindowEvent(Make(WindowEventType::KeyDown, kKeyA)), WindowAction::None);
  EXPECT_EQ(game.keyDown[kKeyA], 1);
  EXPECT_EQ(game.lastKeyCode, kKeyA);

  game.lastKeyCode = 0;  // the initials entry consumed it
  HandleWindowEvent(Make(WindowEventType::KeyDown, kKeyA, false, true));
  EXPECT_EQ(game.lastKeyCode, kKeyA);
  EXPECT_EQ(game.keyDown[kKeyA], 1);

  HandleWindowEvent(Make(WindowEventType::KeyDown, kKeyDown));
  EXPECT_EQ(game.lastKeyCode, kKeyDown);
  EndKeyPeriod();  // a tick has seen both down
  HandleWindowEvent(Make(WindowEventType::KeyUp, kKeyA));
  EXPECT_EQ(game.keyDown[kKeyA], 0);
  EXPECT_EQ(game.keyDown[kKeyDown], 1);
  EXPECT_EQ(game.lastKeyCode, kKeyDown);
}

// Code 0 stands for no key. Storing it would mark keyDown[0] as held.
TEST_F(WindowEvents, KeysWithoutACodeAreIgnored) {
  HandleWindowEvent(Make(WindowEventType::KeyDown, 0));
  EXPECT_EQ(game.keyDown[0], 0);
  EXPECT_EQ(game.lastKeyCode, 0);
}

TEST_F(WindowEvents, SystemKeysAreNotGameInput) {
  struct Case {
    const char* name;
    WindowEvent event;
    WindowAction action;
  };
  const Case cases[] = {
      {"Alt+F4", Make(WindowEventType::SystemKeyDown, kKeyF4, true), WindowAction::PostQuit},
      {"Alt+Enter", Make(WindowEventType::SystemKeyDown, kKeyEnter, true),
       WindowAction::ToggleFullScreen},
      {"Alt+Enter held", Make(WindowEventType::SystemKeyDown, kKeyEnter, true, true),
       WindowAction::None},
      {"F10", Make(WindowEventType::SystemKeyDown, kKeyF10), WindowAction::None},
      {"Alt+A", Make(WindowEventType::SystemKeyDown, kKeyA, true), WindowAction::None},
      {"Alt", Make(WindowEventType::SystemKeyDown, kKeyAlt, true), WindowAction::None},
  };
  for (const Case& c : cases) {
    game = GameState{};
    EXPECT_EQ(HandleWindowEvent(c.event), c.action) << c.name;
    EXPECT_EQ(game.lastKeyCode, 0) << c.name;
    EXPECT_EQ(game.keyDown[c.event.key], 0) << c.name;
  }
}

TEST_F(WindowEvents, KeyHeldWhileAltGoesDownIsReleased) {
  HandleWindowEvent(Make(WindowEventType::KeyDown, kKeyLeft));
  EndKeyPeriod();
  HandleWindowEvent(Make(WindowEventType::SystemKeyUp, kKeyLeft, true));
  EXPECT_EQ(game.keyDown[kKeyLeft], 0);
}

TEST_F(WindowEvents, LosingTheFocusReleasesHeldKeys) {
  HandleWindowEvent(Make(WindowEventType::KeyDown, kKeyEnter));
  HandleWindowEvent(Make(WindowEventType::KeyDown, kKeyRight));
  HandleWindowEvent(Make(WindowEventType::FocusLost));
  EXPECT_EQ(game.keyDown[kKeyEnter], 0);
  EXPECT_EQ(game.keyDown[kKeyRight], 0);
}

TEST_F(WindowEvents, AControllerPressHoldsItsKeyAndLeavesItsOwnCode) {
  WindowEvent y = Make(WindowEventType::KeyDown, kKeyQ);
  y.padCode = kKeyPadY;
  HandleWindowEvent(y);
  EXPECT_EQ(game.keyDown[kKeyQ], 1);
  EXPECT_EQ(game.lastKeyCode, kKeyPadY) << "so the initials entry does not type a Q";

  WindowEvent shoulder = Make(WindowEventType::KeyDown, 0);
  shoulder.padCode = kKeyPadLeftShoulder;
  HandleWindowEvent(shoulder);
  EXPECT_EQ(game.lastKeyCode, kKeyPadLeftShoulder);
  EXPECT_EQ(game.keyDown[0], 0);

  EndKeyPeriod();
  y.type = WindowEventType::KeyUp;
  HandleWindowEvent(y);
  EXPECT_EQ(game.keyDown[kKeyQ], 0);
  EXPECT_EQ(game.lastKeyCode, kKeyPadLeftShoulder);
}

// Two controllers pressed, pushed and pulled out at random, their events
// through the platform's translation and this handling, a timer period after
// each: at every step each key is down exactly while some controller holds
// it, and once both are gone nothing is.
TEST_F(WindowEvents, ControllersComingAndGoingLeaveNoKeyStuck) {
  CloseGamepads();
  const Uint8 buttons[] = {SDL_CONTROLLER_BUTTON_A,           SDL_CONTROLLER_BUTTON_B,
                           SDL_CONTROLLER_BUTTON_Y,           SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                           SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,
                           SDL_CONTROLLER_BUTTON_DPAD_DOWN,   SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                           SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
  // Extremes hold the stick's arrow; the rest (jitter) hold nothing.
  const int stickValues[] = {-32768, 32767, 0, kStickDeadZone - 1, 1 - kStickDeadZone, 100, -100};
  struct Model {
    SDL_JoystickID id;
    bool held[SDL_CONTROLLER_BUTTON_MAX] = {};
    int x = 0;
    int y = 0;
  };
  Model pads[2] = {{1}, {2}};
  SDL_JoystickID nextId = 3;

  auto expectedDown = [&](int key) {
    for (const Model& pad : pads) {
      const bool* b = pad.held;
      if (key == kKeyEnter && b[SDL_CONTROLLER_BUTTON_A]) return true;
      if (key == kKeyEscape && b[SDL_CONTROLLER_BUTTON_B]) return true;
      if (key == kKeyQ && b[SDL_CONTROLLER_BUTTON_Y]) return true;
      if (key == kKeyUp && (b[SDL_CONTROLLER_BUTTON_DPAD_UP] || pad.y == -32768)) return true;
      if (key == kKeyDown && (b[SDL_CONTROLLER_BUTTON_DPAD_DOWN] || pad.y == 32767)) return true;
      if (key == kKeyLeft && (b[SDL_CONTROLLER_BUTTON_DPAD_LEFT] || pad.x == -32768)) return true;
      if (key == kKeyRight && (b[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] || pad.x == 32767)) return true;
    }
    return false;
  };
  auto feed = [](const SDL_Event& sdl) {
    GamepadEvents out;
    ASSERT_TRUE(TranslateGamepadEvent(sdl, &out));
    for (int i = 0; i < out.count; ++i) HandleWindowEvent(out.events[i]);
    EndKeyPeriod();
  };

  std::mt19937 random(18);
  for (int step = 0; step < 5000; ++step) {
    Model& pad = pads[random() % 2];
    SDL_Event sdl{};
    const int what = static_cast<int>(random() % 100);
    if (what < 2) {
      sdl.type = SDL_CONTROLLERDEVICEREMOVED;
      sdl.cdevice.which = pad.id;
      pad = Model{nextId++};  // plugged back in: a new instance
    } else if (what < 60) {
      const Uint8 button = buttons[random() % std::size(buttons)];
      const bool down = random() % 2 == 0;
      sdl.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
      sdl.cbutton.which = pad.id;
      sdl.cbutton.button = button;
      pad.held[button] = down;
    } else {
      const int value = stickValues[random() % std::size(stickValues)];
      const bool x = random() % 2 == 0;
      sdl.type = SDL_CONTROLLERAXISMOTION;
      sdl.caxis.which = pad.id;
      sdl.caxis.axis = x ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
      sdl.caxis.value = static_cast<Sint16>(value);
      (x ? pad.x : pad.y) = value;
    }
    feed(sdl);
    for (int key : {kKeyEnter, kKeyEscape, kKeyQ, kKeyUp, kKeyDown, kKeyLeft, kKeyRight})
      ASSERT_EQ(game.keyDown[key], expectedDown(key) ? 1 : 0) << "key " << key << ", step " << step;
    ASSERT_TRUE(game.lastKeyCode == 0 || game.lastKeyCode >= kKeyPadA) << "a pad typed a character";
  }
  for (Model& pad : pads) {
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = pad.id;
    feed(removed);
  }
  for (int key = 0; key < 256; ++key) EXPECT_EQ(game.keyDown[key], 0) << key;
  CloseGamepads();
}

// The main loop takes every waiting event before it draws: a tap shorter
// than a frame comes as a press and a release with no timer period between.
TEST_F(WindowEvents, ATapNoPeriodSawIsHeldThroughTheNextPeriod) {
  struct Step {
    const char* what;  // d: key down, u: key up, p: a timer period ends, f: focus lost
    const char* downAfterEach;
  };
  const Step steps[] = {
      {"dup", "110"},    // the tap: held until a period has seen it
      {"dpu", "110"},    // held across a period: let go at once
      {"dupu", "1100"},  // the second release is not kept waiting
      {"dudp", "1111"},  // pressed again before the period: stays down
      {"dudpu", "11110"},
      {"duf", "110"},    // the focus gone: nothing waits
      {"dufp", "1100"},
      {"dufdp", "11011"},  // a later press is not let go by the lost tap
  };
  for (const Step& step : steps) {
    game = GameState{};
    ReleaseAllKeys();
    EndKeyPeriod();
    std::string seen;
    for (const char* c = step.what; *c; ++c) {
      if (*c == 'd') HandleWindowEvent(Make(WindowEventType::KeyDown, kKeyEnter));
      if (*c == 'u') HandleWindowEvent(Make(WindowEventType::KeyUp, kKeyEnter));
      if (*c == 'p') EndKeyPeriod();
      if (*c == 'f') HandleWindowEvent(Make(WindowEventType::FocusLost));
      seen += game.keyDown[kKeyEnter] ? '1' : '0';
    }
    EXPECT_EQ(seen, step.downAfterEach) << step.what;
  }
}

// Through the timer's real period: a tap of Enter on the title opens the ball
// selection, and Enter is up once that period has run.
TEST_F(WindowEvents, ATapBetweenTwoTimerPeriodsReachesTheTick) {
  game.screenMode = TitleMenu;
  HandleWindowEvent(Make(WindowEventType::KeyDown, kKeyEnter));
  HandleWindowEvent(Make(WindowEventType::KeyUp, kKeyEnter));
  SimTimerTick();
  EXPECT_EQ(game.screenMode, BallSelect);
  EXPECT_EQ(game.keyDown[kKeyEnter], 0);
}

TEST_F(WindowEvents, CloseBoxQuits) {
  EXPECT_EQ(HandleWindowEvent(Make(WindowEventType::CloseRequested)), WindowAction::PostQuit);
  EXPECT_EQ(game.quitRequested, 0) << "the loop ends on the Quit event that follows";
}

TEST_F(WindowEvents, ClicksLatchAndAreNeverClearedHere) {
  HandleWindowEvent(Make(WindowEventType::LeftButtonDown));
  EXPECT_EQ(game.leftButtonClicked, 1);
  EXPECT_EQ(game.rightButtonClicked, 0);
  HandleWindowEvent(Make(WindowEventType::RightButtonDown));
  HandleWindowEvent(Make(WindowEventType::KeyDown, kKeyA));
  EXPECT_EQ(game.leftButtonClicked, 1);
  EXPECT_EQ(game.rightButtonClicked, 1);
}

TEST_F(WindowEvents, MouseMotionAddsUpUntilTheTickTakesIt) {
  WindowEvent motion = Make(WindowEventType::MouseMotion);
  motion.dx = 5;
  motion.dy = -3;
  HandleWindowEvent(motion);
  motion.dx = -2;
  motion.dy = 10;
  HandleWindowEvent(motion);
  // The sums are 5 - 2 = 3 and -3 + 10 = 7; the second event adds to the first and does not
  // replace it.
  EXPECT_EQ(game.pendingMouseX, 3);
  EXPECT_EQ(game.pendingMouseY, 7);
}

// While the tick does not read the motion (the whole of a throw), it piles up
// no further than the pointer could go: half the screen each way.
TEST_F(WindowEvents, MotionWaitingForTheTickStaysWithinHalfTheScreen) {
  game.screenWidth = 1024;
  game.screenHeight = 768;
  WindowEvent motion = Make(WindowEventType::MouseMotion);
  motion.dx = 300;
  motion.dy = -300;
  // Unlimited, ten events would add up to 3000 and -3000. The second already passes the limits,
  // 600 against 512 and -600 against -384, and the rest change nothing.
  for (int i = 0; i < 10; ++i) HandleWindowEvent(motion);
  EXPECT_EQ(game.pendingMouseX, 512);
  EXPECT_EQ(game.pendingMouseY, -384);
  motion.dx = -2000;
  motion.dy = 2000;
  // The limit applies to the running sum: 512 - 2000 = -1488 becomes -512. Motion beyond the limit
  // was dropped, so turning back takes effect at once.
  HandleWindowEvent(motion);
  EXPECT_EQ(game.pendingMouseX, -512);
  EXPECT_EQ(game.pendingMouseY, 384);
}

TEST_F(WindowEvents, MinimiseStopsDrawingAndRestoreResumes) {
  HandleWindowEvent(Make(WindowEventType::FocusLost));
  EXPECT_EQ(game.windowActive, 1) << "deactivation alone changes nothing";
  HandleWindowEvent(Make(WindowEventType::Minimised));
  EXPECT_EQ(game.windowActive, 0);
  HandleWindowEvent(Make(WindowEventType::Restored));
  EXPECT_EQ(game.windowActive, 1);
}

TEST_F(WindowEvents, SizeChangeSetsTheViewportAndTheDrawnSize) {
  // The handler makes GL calls for a resize, so the context must exist before the event is sent.
  HeadlessGl gl(32, 32);
  ASSERT_TRUE(gl.ok());
  WindowEvent resize = Make(WindowEventType::Resized);
  resize.width = 800;
  resize.height = 600;
  HandleWindowEvent(resize);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 800);
  EXPECT_EQ(viewport[3], 600);
  EXPECT_EQ(game.screenWidth, 800);
  EXPECT_EQ(game.screenHeight, 600);

  // Minimising sends 0 x 0: the viewport follows, the drawn size is kept.
  resize.width = 0;
  resize.height = 0;
  HandleWindowEvent(resize);
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 0);
  EXPECT_EQ(viewport[3], 1);
  // Keeping the last real size also keeps the mouse limit, half the screen, from shrinking to zero
  // while minimised.
  EXPECT_EQ(game.screenWidth, 800);
  EXPECT_EQ(game.screenHeight, 600);
}

}  // namespace
