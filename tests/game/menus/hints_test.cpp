// Which hint shows when: the phase's hint, a learner's game against a later
// one, the idle wait and the acts that end it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/menus/game_tick.h"
#include "game/menus/hints.h"
#include "game/shell/state/game_state.h"
#include "game/sim/pinsetter.h"
#include "platform/virtual_keys.h"
#include "tests/support/fresh_game.h"

namespace {

// Checks which hint PhaseHint picks for a state, and when a tick puts it in hintShown. A Phase row
// is one state with its expected hint; Stage copies it into the shared game, and two tests run the
// whole table. In a learner's game the hint shows at once, while in a later one idleTicks must
// first reach kHintIdleTicks within the same hintPhase. The timing tests start from
// StageLaterGameAtTheRack and advance by whole GameTick calls.
struct Phase {
  const char* name;
  int16_t screenMode, gameOver, approachActive, ballHoldState, throwStage, frameIndex, ballInFrame;
  Hint hint;
};

// The speed hint belongs to ball 0 of frame 0: the same throw with ballInFrame 1 or frameIndex 4
// expects NoHint. With gameOver set, InGame expects HintSeeHighScores whether the ball is on the
// rack or coming back, but the high-score screen expects none.
const Phase kPhases[] = {
    {"title", TitleMenu, 0, 0, 0, 0, 0, 0, NoHint},
    {"high scores after a game", HighScores, 1, 0, 0, 0, 9, 0, NoHint},
    {"ball on the rack", InGame, 0, 0, 0, 0, 0, 0, HintWalkToBall},
    {"holding", InGame, 0, 0, 1, 0, 0, 0, HintStartAiming},
    {"aiming", InGame, 0, 0, 1, 1, 0, 0, HintSetAim},
    {"power", InGame, 0, 0, 1, 2, 0, 0, HintSetPower},
    {"wrist", InGame, 0, 0, 1, 3, 0, 0, HintSetWristAndThrow},
    {"first ball: the walk", InGame, 0, 1, 1, 4, 0, 0, HintSpeedAndViews},
    {"first ball: rolling", InGame, 0, 1, 2, 4, 0, 0, HintSpeedAndViews},
    {"second ball rolling", InGame, 0, 1, 2, 4, 0, 1, NoHint},
    {"a later frame's walk", InGame, 0, 1, 1, 4, 4, 0, NoHint},
    {"complete, ball on the rack", InGame, 1, 0, 0, 0, 9, 0, HintSeeHighScores},
    {"complete, last ball coming back", InGame, 1, 1, 2, 4, 9, 0, HintSeeHighScores},
    {"rack after complete, bowler at the edge", InGame, 1, 0, 0, 0, 9, 2, HintSeeHighScores},
};

void Stage(const Phase& p) {
  game.screenMode = p.screenMode;
  game.gameOver = p.gameOver;
  game.approachActive = p.approachActive;
  game.ballHoldState = p.ballHoldState;
  game.throwStage = p.throwStage;
  game.frameIndex = p.frameIndex;
  game.ballInFrame = p.ballInFrame;
}

TEST(Hints, EachPhaseAsksForItsOwnHint) {
  for (const Phase& phase : kPhases) {
    ResetToFreshGame();
    Stage(phase);
    EXPECT_EQ(PhaseHint(), phase.hint) << phase.name;
  }
}

TEST(Hints, ALearnersGameShowsThePhaseHintAtOnceAndWhileThePlayerActs) {
  for (const Phase& phase : kPhases) {
    ResetToFreshGame();
    Stage(phase);
    // A key down would restart the wait of a later game; here the hint must show in spite of it.
    game.keyDown[kKeyA] = 1;
    GameTick();
    EXPECT_EQ(game.hintShown, phase.hint) << phase.name;
  }
}

// The ball on the rack of a game after the run's first complete one.
void StageLaterGameAtTheRack() {
  ResetToFreshGame();
  // Sets by hand what a completed game followed by a new start would leave.
  game.gameCompletedInRun = 1;
  game.learnerGame = 0;
  game.screenMode = InGame;
  GameTick();  // the phase begins: its wait starts from 0
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(game.hintPhase, HintWalkToBall);
}

void IdleFor(int ticks) {
  for (int i = 0; i < ticks; ++i) GameTick();
}

enum class Act { Key, LeftClick, RightClick, MouseMotion, Shoulder };

void DoForOneTick(Act act) {
  switch (act) {
    case Act::Key: game.keyDown[kKeyA] = 1; break;
    case Act::LeftClick: game.leftButtonClicked = 1; break;
    case Act::RightClick: game.rightButtonClicked = 1; break;
    case Act::MouseMotion: game.pendingMouseY = 2; break;
    case Act::Shoulder: game.lastKeyCode = kKeyPadLeftShoulder; break;
  }
  GameTick();
  // Only the key is lifted here. The clicks, the motion and the last key code are left for the
  // tick to use up, as one still pending would disturb the wait counted next.
  game.keyDown[kKeyA] = 0;
}

TEST(Hints, ALaterGameShowsTheHintAfterEightIdleSecondsUntilThePlayerActs) {
  for (Act act : {Act::Key, Act::LeftClick, Act::RightClick, Act::MouseMotion, Act::Shoulder}) {
    SCOPED_TRACE(static_cast<int>(act));
    StageLaterGameAtTheRack();
    // The limit is tested from both sides: no hint after kHintIdleTicks - 1 ticks, the hint on the
    // next one.
    IdleFor(kHintIdleTicks - 1);
    EXPECT_EQ(game.hintShown, NoHint);
    IdleFor(1);
    EXPECT_EQ(game.hintShown, HintWalkToBall);
    IdleFor(5000);
    EXPECT_EQ(game.hintShown, HintWalkToBall) << "stays while nothing happens";

    DoForOneTick(act);
    EXPECT_EQ(game.hintShown, NoHint) << "gone on the tick of the act";
    EXPECT_EQ(game.ballHoldState, 0) << "the act did not pick up the ball";
    IdleFor(kHintIdleTicks - 1);
    EXPECT_EQ(game.hintShown, NoHint);
    IdleFor(1);
    EXPECT_EQ(game.hintShown, HintWalkToBall) << "back after another 8 seconds";
  }
}

TEST(Hints, AHeldKeyKeepsTheHintAway) {
  StageLaterGameAtTheRack();
  game.keyDown[kKeyA] = 1;
  // Three full waits pass, yet idleTicks stays at 0 because each tick finds the key down.
  IdleFor(3 * kHintIdleTicks);
  EXPECT_EQ(game.hintShown, NoHint);
  EXPECT_EQ(game.idleTicks, 0);
}

// A player who watched the last ball roll without a touch gets a fresh 8
// seconds for the next ball: the walk hint does not show at the set-up.
TEST(Hints, ANewPhaseStartsItsOwnWait) {
  StageLaterGameAtTheRack();
  // Fakes a phase change: the state is still the rack, so the next tick finds HintWalkToBall new.
  // With idleTicks already full, a tick that did not restart the wait would show the hint at once.
  game.hintPhase = NoHint;
  game.idleTicks = kHintIdleTicks;
  GameTick();
  EXPECT_EQ(game.hintShown, NoHint);
  IdleFor(kHintIdleTicks - 1);
  EXPECT_EQ(game.hintShown, NoHint);
  IdleFor(1);
  EXPECT_EQ(game.hintShown, HintWalkToBall);
}

// Nothing to do while the ball rolls: idle time there asks for no hint.
TEST(Hints, ALaterGameNeverShowsTheSpeedKeys) {
  StageLaterGameAtTheRack();
  StageBallInPlay(0, 700, 0.01f);
  IdleFor(2 * kHintIdleTicks);
  // Confirms that the ball is still in play after both waits, so that NoHint below is not due to
  // another phase.
  EXPECT_EQ(game.hintPhase, HintSpeedAndViews);
  EXPECT_EQ(game.hintShown, NoHint);
}

// Takes two ticks, the second with the key up, so that the next Press of the same key counts as a
// new one.
void Press(int key) {
  game.keyDown[key] = 1;
  GameTick();
  game.keyDown[key] = 0;
  GameTick();
}

// Title -> "Start Bowling" -> "GO".
void StartGame() {
  ASSERT_EQ(game.screenMode, TitleMenu);
  Press(kKeyEnter);
  ASSERT_EQ(game.screenMode, BallSelect);
  // The ball screen opens with "GO" highlighted, so Enter alone starts the game.
  Press(kKeyEnter);
  ASSERT_EQ(game.screenMode, InGame);
}

TEST(Hints, EveryGameIsALearnersUntilOneHasBeenPlayedToTheEnd) {
  ResetToFreshGame();
  StartGame();
  EXPECT_EQ(game.learnerGame, 1) << "the run's first game";
  Press(kKeyEscape);  // abandoned
  ASSERT_EQ(game.screenMode, TitleMenu);
  StartGame();
  EXPECT_EQ(game.learnerGame, 1) << "no game has been completed yet";

  game.gameOver = 1;  // the last ball scored
  GameTick();
  // learnerGame changes when a game starts, not when one ends: it is still 1 here and becomes 0 at
  // the StartGame below.
  EXPECT_EQ(game.learnerGame, 1) << "the complete game keeps its hints to the end";
  EXPECT_EQ(game.hintShown, HintSeeHighScores);
  Press(kKeyEnter);
  ASSERT_EQ(game.screenMode, HighScores);
  // One Escape is enough because no initials entry is in progress; during an entry it would only
  // end that.
  Press(kKeyEscape);
  ASSERT_EQ(game.screenMode, TitleMenu);
  StartGame();
  EXPECT_EQ(game.learnerGame, 0);
  EXPECT_EQ(game.hintShown, NoHint);
}

TEST(Hints, TextsUseTheFontsCodePage) {
  for (int hint = HintWalkToBall; hint < kHintCount; ++hint)
    EXPECT_GT(std::strlen(HintText(static_cast<int16_t>(hint))), 10u) << hint;
  const std::string speed = HintText(HintSpeedAndViews);
  // The literal is split because a hex escape takes in every hex digit after it, so the 9 would
  // become part of the dash's code.
  EXPECT_EQ(speed.substr(0, 4), "1\x96" "9:") << "en dash between the digits";
  EXPECT_NE(speed.find(" \xB7 hold"), std::string::npos) << "middle dot before hold";
  // NoHint and the values just outside the range at either end give an empty string, not null.
  EXPECT_STREQ(HintText(NoHint), "");
  EXPECT_STREQ(HintText(kHintCount), "");
  EXPECT_STREQ(HintText(-1), "");
}

}  // namespace
