// Screen changes, key and click edges, hover and the cursor.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "game/menus/menu_boxes.h"
#include "tests/support/menu_tick.h"

namespace {

// Drives the menus through single ticks and checks where each input leads. Tests write keys,
// clicks or the cursor into the shared game, let a tick or one menu function act on them, and read
// back the screen, highlight and flags. ScreenFlowTable runs one FlowCase per transition: SetUp
// resets the state, the test stages the from-screen, and Apply turns the Input into a key or a
// click. ScreenFlowTest holds the cases that need several ticks or exact cursor positions, such as
// held keys, hover, box edges and clamping.
enum class Input { Up, Down, Left, Right, Enter, Escape, ClickOnItem, ClickOutside };

const char* InputName(Input input) {
  switch (input) {
    case Input::Up: return "Up";
    case Input::Down: return "Down";
    case Input::Left: return "Left";
    case Input::Right: return "Right";
    case Input::Enter: return "Enter";
    case Input::Escape: return "Escape";
    case Input::ClickOnItem: return "ClickOnItem";
    case Input::ClickOutside: return "ClickOutside";
  }
  return "?";
}

// Returns a reference so that the table test can set the highlight before the tick and read it
// after. The high scores have no field of their own and fall to titleChoice, so a finished game's
// case with toChoice 0 checks that titleChoice went from 2 to 0.
int16_t& ChoiceOf(int16_t screen) {
  switch (screen) {
    case BallSelect: return game.ballMenuChoice;
    case Options: return game.optionsRow;
    default: return game.titleChoice;  // the title, and the one the high scores set
  }
}

// The item must be a valid index for its screen; the default case ignores it and gives the first
// high-score box.
const MenuBox& BoxOf(int16_t screen, int16_t item) {
  switch (screen) {
    case TitleMenu: return kTitleBoxes[item];
    case BallSelect: return kBallSelectBoxes[item];
    case Options: return kOptionsBoxes[item];
    default: return kHighScoreBoxes[0];
  }
}

// Uses the centre because a point on a box's edge counts as outside.
void PlaceCursorIn(const MenuBox& box) {
  game.cursorX = 0.5f * (box.loX + box.hiX);
  game.cursorY = 0.5f * (box.loY + box.hiY);
}

int KeyOf(Input input) {
  switch (input) {
    case Input::Up: return kKeyUp;
    case Input::Down: return kKeyDown;
    case Input::Left: return kKeyLeft;
    case Input::Right: return kKeyRight;
    case Input::Enter: return kKeyEnter;
    case Input::Escape: return kKeyEscape;
    // Clicks have no key; Apply deals with them before it calls this.
    default: return 0;
  }
}

// One tick with the input applied from a rested state (no key held before).
void Apply(Input input, int16_t screen, int16_t choice) {
  if (input == Input::ClickOnItem) {
    PlaceCursorIn(BoxOf(screen, choice));
    game.leftButtonClicked = 1;
  } else if (input == Input::ClickOutside) {
    // The cursor stays where ResetMenuState put it, and these cases count on that being outside
    // the screen's boxes.
    game.leftButtonClicked = 1;
  } else {
    game.keyDown[KeyOf(input)] = 1;
  }
  RunMenuTick();
}

struct FlowCase {
  int16_t from;
  int16_t choice;       // the from-screen's highlighted item
  int16_t titleChoice;  // titleChoice before, when from is not the title
  int16_t gameOver;
  Input input;
  int16_t to;
  int16_t toChoice;     // the to-screen's highlighted item; -1: not checked
  bool quit;
};

// GoogleTest finds this through the type's namespace and prints the case in a failure instead of
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const FlowCase& c) {
  return out << "screen " << c.from << " item " << c.choice << " " << InputName(c.input)
             << (c.gameOver ? " (game over)" : "");
}

class ScreenFlowTable : public ::testing::TestWithParam<FlowCase> {
 protected:
  void SetUp() override { ResetMenuState(); }
};

TEST_P(ScreenFlowTable, MovesToTheExpectedScreenAndItem) {
  const FlowCase& c = GetParam();
  game.screenMode = c.from;
  game.titleChoice = c.titleChoice;
  // For the high scores and a game ChoiceOf would return titleChoice, and this line would replace
  // the value just set: a high-score case would start from 0 instead of 2.
  if (c.from != HighScores && c.from != InGame) ChoiceOf(c.from) = c.choice;
  game.gameOver = c.gameOver;
  game.frameTotals[9] = 150;
  Apply(c.input, c.from, c.choice);
  EXPECT_EQ(game.screenMode, c.to);
  if (c.toChoice >= 0) {
    EXPECT_EQ(ChoiceOf(c.to), c.toChoice);
  }
  EXPECT_EQ(game.quitRequested != 0, c.quit);
}

// Stands in toChoice where the to-screen is InGame, which has no highlight to check.
constexpr int16_t kAny = -1;

// The values follow FlowCase's field order. For example, {TitleMenu, 2, 2, 0, Up, TitleMenu, 1,
// false} starts on the title's item 2 and expects Up to highlight item 1 without quitting.
// Highlights stop at the ends instead of wrapping: on the title, Up on 0 stays at 0 and Down on 3
// stays at 3. On the high scores a click on the box leaves titleChoice at 3, because the cursor in
// that box sets it, while Enter and Escape keep the 2 they started with.
INSTANTIATE_TEST_SUITE_P(
    Transitions, ScreenFlowTable,
    ::testing::Values(
        // The title.
        FlowCase{TitleMenu, 0, 0, 0, Input::Enter, BallSelect, 1, false},
        FlowCase{TitleMenu, 1, 1, 0, Input::Enter, Options, 0, false},
        FlowCase{TitleMenu, 2, 2, 0, Input::Enter, HighScores, 2, false},
        FlowCase{TitleMenu, 3, 3, 0, Input::Enter, TitleMenu, 3, true},
        FlowCase{TitleMenu, 1, 1, 0, Input::Escape, TitleMenu, 1, true},
        FlowCase{TitleMenu, 0, 0, 0, Input::Up, TitleMenu, 0, false},
        FlowCase{TitleMenu, 2, 2, 0, Input::Up, TitleMenu, 1, false},
        FlowCase{TitleMenu, 2, 2, 0, Input::Down, TitleMenu, 3, false},
        FlowCase{TitleMenu, 3, 3, 0, Input::Down, TitleMenu, 3, false},
        FlowCase{TitleMenu, 1, 1, 0, Input::Left, TitleMenu, 1, false},
        FlowCase{TitleMenu, 1, 1, 0, Input::Right, TitleMenu, 1, false},
        FlowCase{TitleMenu, 1, 1, 0, Input::ClickOnItem, Options, 0, false},
        FlowCase{TitleMenu, 3, 3, 0, Input::ClickOnItem, TitleMenu, 3, true},
        FlowCase{TitleMenu, 2, 2, 0, Input::ClickOutside, TitleMenu, 2, false},
        // Ball selection.
        FlowCase{BallSelect, 0, 2, 0, Input::Enter, BallSelect, 0, false},
        FlowCase{BallSelect, 1, 2, 0, Input::Enter, InGame, kAny, false},
        FlowCase{BallSelect, 2, 2, 0, Input::Enter, BallSelect, 2, false},
        FlowCase{BallSelect, 3, 2, 0, Input::Enter, TitleMenu, 0, false},
        FlowCase{BallSelect, 1, 2, 0, Input::Escape, TitleMenu, 0, false},
        FlowCase{BallSelect, 1, 2, 0, Input::Up, BallSelect, 1, false},
        FlowCase{BallSelect, 1, 2, 0, Input::Down, BallSelect, 1, false},
        FlowCase{BallSelect, 1, 2, 0, Input::ClickOnItem, InGame, kAny, false},
        FlowCase{BallSelect, 3, 2, 0, Input::ClickOnItem, TitleMenu, 0, false},
        FlowCase{BallSelect, 1, 2, 0, Input::ClickOutside, BallSelect, 1, false},
        // Options.
        FlowCase{Options, 0, 1, 0, Input::Enter, Options, 0, false},
        FlowCase{Options, 1, 1, 0, Input::Enter, Options, 1, false},
        FlowCase{Options, 2, 1, 0, Input::Enter, TitleMenu, 1, false},
        FlowCase{Options, 0, 1, 0, Input::Escape, TitleMenu, 1, false},
        FlowCase{Options, 2, 1, 0, Input::ClickOnItem, TitleMenu, 1, false},
        FlowCase{Options, 0, 1, 0, Input::Up, Options, 0, false},
        FlowCase{Options, 1, 1, 0, Input::Up, Options, 0, false},
        FlowCase{Options, 2, 1, 0, Input::Up, Options, 1, false},
        FlowCase{Options, 0, 1, 0, Input::Down, Options, 1, false},
        FlowCase{Options, 1, 1, 0, Input::Down, Options, 2, false},
        FlowCase{Options, 2, 1, 0, Input::Down, Options, 2, false},
        // High scores, no entry in progress.
        FlowCase{HighScores, 0, 2, 0, Input::Enter, TitleMenu, 2, false},
        FlowCase{HighScores, 0, 2, 0, Input::Escape, TitleMenu, 2, false},
        FlowCase{HighScores, 0, 2, 0, Input::ClickOnItem, TitleMenu, 3, false},
        FlowCase{HighScores, 0, 2, 0, Input::ClickOutside, HighScores, 2, false},
        FlowCase{HighScores, 0, 2, 0, Input::Up, HighScores, 2, false},
        // Leaving a game.
        FlowCase{InGame, 0, 2, 0, Input::Enter, InGame, kAny, false},
        FlowCase{InGame, 0, 2, 1, Input::Enter, HighScores, 0, false},
        FlowCase{InGame, 0, 2, 0, Input::Escape, TitleMenu, 0, false},
        FlowCase{InGame, 0, 2, 1, Input::Escape, HighScores, 0, false},
        FlowCase{InGame, 0, 2, 1, Input::ClickOutside, HighScores, 0, false}));

class ScreenFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMenuState(); }
};

TEST_F(ScreenFlowTest, HeldEnterActsOnceAndAgainAfterRelease) {
  game.keyDown[kKeyEnter] = 1;
  // The first tick opens the ball screen with "GO" highlighted. If a held key confirmed again, the
  // second tick would already start a game.
  for (int i = 0; i < 50; ++i) RunMenuTick();
  EXPECT_EQ(game.screenMode, BallSelect);  // not also "GO" on the next screen
  game.keyDown[kKeyEnter] = 0;
  // The release has to be seen by a tick; lifting and pressing the key between two ticks would
  // look like one long hold.
  RunMenuTick();
  game.keyDown[kKeyEnter] = 1;
  RunMenuTick();
  EXPECT_EQ(game.screenMode, InGame);
}

TEST_F(ScreenFlowTest, HeldArrowActsOncePerPress) {
  game.keyDown[kKeyDown] = 1;
  // Twenty ticks with the key down move the highlight one step, from 0 to 1, and only the new
  // press below takes it to 2.
  for (int i = 0; i < 20; ++i) RunMenuTick();
  EXPECT_EQ(game.titleChoice, 1);
  game.keyDown[kKeyDown] = 0;
  RunMenuTick();
  game.keyDown[kKeyDown] = 1;
  RunMenuTick();
  EXPECT_EQ(game.titleChoice, 2);
}

TEST_F(ScreenFlowTest, ClickOutsideEveryBoxIsNotRemembered) {
  game.leftButtonClicked = 1;
  RunMenuTick();
  EXPECT_EQ(game.screenMode, TitleMenu);
  EXPECT_EQ(game.leftButtonClicked, 0);
  // If the earlier click were still pending, moving onto item 1 would open Options; only the
  // highlight may move.
  PlaceCursorIn(kTitleBoxes[1]);
  RunMenuTick();
  EXPECT_EQ(game.titleChoice, 1);
  EXPECT_EQ(game.screenMode, TitleMenu);
  EXPECT_EQ(game.confirmLatch, 0);
}

TEST_F(ScreenFlowTest, EnterActsOnTheHighlightWhereverTheCursorIs) {
  game.titleChoice = 2;
  game.keyDown[kKeyEnter] = 1;
  RunMenuTick();
  EXPECT_EQ(game.screenMode, HighScores);
}

TEST_F(ScreenFlowTest, HoverOverridesTheArrowKeys) {
  game.screenMode = Options;
  PlaceCursorIn(kOptionsBoxes[0]);
  // Down alone would go to row 1, but the cursor rests in row 0's box and hover has the last word.
  game.keyDown[kKeyDown] = 1;
  RunMenuTick();
  EXPECT_EQ(game.optionsRow, 0);
  EXPECT_EQ(game.menuHover, 1);
  game.keyDown[kKeyDown] = 0;
  // Once the cursor is off the boxes, hover no longer holds the row, and the next Down moves it
  // from 0 to 1.
  game.cursorX = 500;  // outside every box
  RunMenuTick();
  EXPECT_EQ(game.menuHover, 0);
  game.keyDown[kKeyDown] = 1;
  RunMenuTick();
  EXPECT_EQ(game.optionsRow, 1);
}

TEST_F(ScreenFlowTest, BoxEdgesAreOutside) {
  game.cursorX = 509.5f;  // the left edge of the title's column
  game.cursorY = 376.5f;
  // Starts away from item 0 so that a hit shows: at 509.5 the highlight stays at 2, and at 509.51
  // it becomes 0.
  game.titleChoice = 2;
  HitTestMenu();
  EXPECT_EQ(game.menuHover, 0);
  EXPECT_EQ(game.titleChoice, 2);
  game.cursorX = 509.51f;
  HitTestMenu();
  EXPECT_EQ(game.menuHover, 1);
  EXPECT_EQ(game.titleChoice, 0);
  // The cursor has not moved, so the cleared hover comes from the screen alone.
  game.screenMode = InGame;
  HitTestMenu();
  EXPECT_EQ(game.menuHover, 0);
}

TEST_F(ScreenFlowTest, CursorFollowsTheMouseAndClampsWithoutStoringTheExcess) {
  game.cursorX = 512;
  game.cursorY = 384;
  float motionX = 0, motionY = 0;
  game.pendingMouseX = 10;  // right
  game.pendingMouseY = -4;  // up
  ReadMenuCursor(motionX, motionY);
  // Each count gives -0.15 of motion: 10 gives -1.5 and -4 gives 0.6. The cursor moves by half of
  // that with the sign turned on X only, so 512 becomes 512.75 and 384 becomes 384.3. Cursor Y
  // grows upwards, against the mouse's Y.
  EXPECT_FLOAT_EQ(motionX, -1.5f);
  EXPECT_FLOAT_EQ(motionY, 0.6f);
  EXPECT_FLOAT_EQ(game.cursorX, 512.75f);
  EXPECT_FLOAT_EQ(game.cursorY, 384.3f);
  EXPECT_EQ(game.pendingMouseX, 0);
  EXPECT_EQ(game.pendingMouseY, 0);
  EXPECT_FLOAT_EQ(game.cursorSpin, 0.25f);

  struct Push {
    int32_t x, y;
    float cursorX, cursorY;
  };
  // A push down, positive in Y, ends at kCursorMinY. The INT32 limits check that the scaling does
  // not overflow; INT32_MIN has no positive counterpart in 32 bits, so its sign cannot be turned
  // as an int32_t.
  for (const Push& push : {Push{100000, 100000, kCursorMaxX, kCursorMinY},
                           Push{-100000, -100000, kCursorMinX, kCursorMaxY},
                           Push{INT32_MAX, INT32_MIN, kCursorMaxX, kCursorMaxY},
                           Push{INT32_MIN, INT32_MAX, kCursorMinX, kCursorMinY}}) {
    game.pendingMouseX = push.x;
    game.pendingMouseY = push.y;
    ReadMenuCursor(motionX, motionY);
    EXPECT_FLOAT_EQ(game.cursorX, push.cursorX);
    EXPECT_FLOAT_EQ(game.cursorY, push.cursorY);
  }
  // The first motion back leaves the edge.
  game.pendingMouseX = 1;
  game.pendingMouseY = -1;
  ReadMenuCursor(motionX, motionY);
  // The last push left the cursor at both minimums. One count right and one up move it 0.075 each
  // way; had the excess been stored, it would still sit on the edge.
  EXPECT_FLOAT_EQ(game.cursorX, kCursorMinX + 0.075f);
  EXPECT_FLOAT_EQ(game.cursorY, kCursorMinY + 0.075f);
}

TEST_F(ScreenFlowTest, AllTheWayDownInTheColumnHighlightsQuit) {
  // Lies just inside the title's column, whose left edge is 509.5. The long push down then clamps
  // Y at its minimum, which must still fall within the last item's box for the click to quit.
  game.cursorX = 513;
  game.pendingMouseY = 100000;
  RunMenuTick();
  EXPECT_EQ(game.titleChoice, 3);
  game.leftButtonClicked = 1;
  RunMenuTick();
  EXPECT_EQ(game.quitRequested, 1);
}

TEST_F(ScreenFlowTest, MouseAndArrowsRestDuringTheApproach) {
  game.screenMode = InGame;
  game.approachActive = 1;
  game.pendingMouseX = 40;
  const float cursorX = game.cursorX;
  RunMenuTick();
  // The motion must stay pending during the approach, not be read and thrown away; an unmoved
  // cursor alone would not show the difference.
  EXPECT_EQ(game.pendingMouseX, 40);
  EXPECT_EQ(game.cursorX, cursorX);
}

TEST_F(ScreenFlowTest, ReturningFromHighScoresKeepsTheQuitItTheDoneBoxSet) {
  game.screenMode = HighScores;
  PlaceCursorIn(kHighScoreBoxes[0]);
  RunMenuTick();
  EXPECT_EQ(game.titleChoice, 3);
  // Takes the cursor off the box and left of the title's column, so that no hover changes the
  // highlight after the return.
  game.cursorX = 500;
  game.keyDown[kKeyEscape] = 1;
  RunMenuTick();
  EXPECT_EQ(game.screenMode, TitleMenu);
  EXPECT_EQ(game.titleChoice, 3);
  EXPECT_EQ(game.quitRequested, 0);  // the held Escape does not also quit
  // Escape on the title quits, so the key still held from the high scores must not count as a new
  // press on any later tick.
  for (int i = 0; i < 5; ++i) RunMenuTick();
  EXPECT_EQ(game.quitRequested, 0);
}

TEST_F(ScreenFlowTest, OptionValuesCycleBothWays) {
  game.screenMode = Options;
  // The second tick, with the key up, is what lets the same key act again on the next call.
  auto press = [](int key) {
    game.keyDown[key] = 1;
    RunMenuTick();
    game.keyDown[key] = 0;
    RunMenuTick();
  };
  // pinStyle has four values, 0 to 3, so four steps right come back to the starting 1, and one
  // step left from 0 wraps to 3.
  for (int i = 0; i < 4; ++i) press(kKeyRight);
  EXPECT_EQ(game.pinStyle, 1);
  game.pinStyle = 0;
  press(kKeyLeft);
  EXPECT_EQ(game.pinStyle, 3);
  press(kKeyDown);
  press(kKeyRight);
  EXPECT_EQ(game.laneDetail, 0);
  // Enter steps the value as Right does: laneDetail has just gone to 0, and this brings it back to
  // 1.
  press(kKeyEnter);
  EXPECT_EQ(game.laneDetail, 1);
  press(kKeyDown);
  press(kKeyRight);  // "Done" has no value
  EXPECT_EQ(game.pinStyle, 3);
  EXPECT_EQ(game.laneDetail, 1);
}

TEST_F(ScreenFlowTest, MenuAnimationWrapsTheScrollByOnePitch) {
  // Just short of a whole pitch of 16. A step of 0.002 would reach -16.001, and adding 16 gives
  // the expected -0.001; backdropPhase keeps the value from before the step.
  game.backdropScroll = -15.999f;
  AnimateMenuScreens();
  // Uses a fixed tolerance because floats near 16 are spaced about a millionth apart, too coarse
  // for EXPECT_FLOAT_EQ on a result as small as -0.001.
  EXPECT_NEAR(game.backdropScroll, -0.001f, 1e-4f);
  EXPECT_FLOAT_EQ(game.backdropPhase, -15.999f);
  EXPECT_FLOAT_EQ(game.titleSpin, 0.1f);
}

TEST_F(ScreenFlowTest, CursorReadoutFollowsTheMKey) {
  game.keyDown[kKeyM] = 1;
  RunMenuTick();
  EXPECT_EQ(game.showCursorReadout, 1);
  // The readout shows while the key is down and goes with it; a toggle would leave it at 1 here.
  game.keyDown[kKeyM] = 0;
  RunMenuTick();
  EXPECT_EQ(game.showCursorReadout, 0);
}

}  // namespace
