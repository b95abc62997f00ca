#include "game/shell/window_events.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "game/shell/state/game_state.h"
#include "platform/headless/headless_gl.h"

namespace {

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
  void SetUp() override { game = GameState{}; }
};

TEST_F(WindowEvents, KeysAreRecordedByCodeAndRepeatsStoreTheCodeAgain) {
  EXPECT_EQ(HandleWindowEvent(Make(WindowEventType::KeyDown, 65)), WindowAction::None);
  EXPECT_EQ(game.keyDown[65], 1);
  EXPECT_EQ(game.lastKeyCode, 65);

  game.lastKeyCode = 0;  // the initials entry consumed it
  HandleWindowEvent(Make(WindowEventType::KeyDown, 65, false, true));
  EXPECT_EQ(game.lastKeyCode, 65);
  EXPECT_EQ(game.keyDown[65], 1);

  HandleWindowEvent(Make(WindowEventType::KeyDown, 40));
  EXPECT_EQ(game.lastKeyCode, 40);
  HandleWindowEvent(Make(WindowEventType::KeyUp, 65));
  EXPECT_EQ(game.keyDown[65], 0);
  EXPECT_EQ(game.keyDown[40], 1);
  EXPECT_EQ(game.lastKeyCode, 40);
}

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
      {"Alt+F4", Make(WindowEventType::SystemKeyDown, 115, true), WindowAction::PostQuit},
      {"Alt+Enter", Make(WindowEventType::SystemKeyDown, 13, true),
       WindowAction::ToggleFullScreen},
      {"Alt+Enter held", Make(WindowEventType::SystemKeyDown, 13, true, true),
       WindowAction::None},
      {"F10", Make(WindowEventType::SystemKeyDown, 121), WindowAction::None},
      {"Alt+A", Make(WindowEventType::SystemKeyDown, 65, true), WindowAction::None},
      {"Alt", Make(WindowEventType::SystemKeyDown, 18, true), WindowAction::None},
  };
  for (const Case& c : cases) {
    game = GameState{};
    EXPECT_EQ(HandleWindowEvent(c.event), c.action) << c.name;
    EXPECT_EQ(game.lastKeyCode, 0) << c.name;
    EXPECT_EQ(game.keyDown[c.event.key], 0) << c.name;
  }
}

TEST_F(WindowEvents, KeyHeldWhileAltGoesDownIsReleased) {
  HandleWindowEvent(Make(WindowEventType::KeyDown, 37));
  HandleWindowEvent(Make(WindowEventType::SystemKeyUp, 37, true));
  EXPECT_EQ(game.keyDown[37], 0);
}

TEST_F(WindowEvents, LosingTheFocusReleasesHeldKeys) {
  HandleWindowEvent(Make(WindowEventType::KeyDown, 13));
  HandleWindowEvent(Make(WindowEventType::KeyDown, 39));
  HandleWindowEvent(Make(WindowEventType::FocusLost));
  EXPECT_EQ(game.keyDown[13], 0);
  EXPECT_EQ(game.keyDown[39], 0);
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
  HandleWindowEvent(Make(WindowEventType::KeyDown, 65));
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
  EXPECT_EQ(game.pendingMouseX, 3);
  EXPECT_EQ(game.pendingMouseY, 7);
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
  EXPECT_EQ(game.screenWidth, 800);
  EXPECT_EQ(game.screenHeight, 600);
}

}  // namespace
