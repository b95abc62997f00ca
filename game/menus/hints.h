// The game's hints, tick side: which one the frame shows, decided from the
// phase of the game and how long the player has left it alone. The frame only
// draws `hintShown`; nothing here writes anything but the hint fields, so the
// game plays the same with or without them.
//
// When a hint shows:
//  - a game that begins before any game of the run has reached "Game
//    Complete" shows the hint of every phase for as long as the phase lasts;
//  - any other game shows the hint of a phase that waits on the player (the
//    ball to pick up, a meter to stop, the high scores to see) once the
//    player has not acted for kHintIdleTicks in that phase, and hides it on
//    the next act. The slow-motion and view keys are not such a phase: that
//    hint shows in a learner's game only, once, during its first ball.
// Acting is a tick that sees a key held, a controller's shoulder press, a
// click or mouse motion not yet read.
#pragma once

#include <cstdint>

enum Hint : int16_t {
  NoHint = 0,
  HintWalkToBall,       // the ball on the rack
  HintStartAiming,      // holding the ball, free to move
  HintSetAim,           // the aim meter runs
  HintSetPower,         // the power meter runs
  HintSetWristAndThrow, // the wrist meter runs
  HintSeeHighScores,    // "Game Complete"
  HintSpeedAndViews,    // a game's first ball, from the throw until it is scored
  kHintCount
};

// 8 seconds.
inline constexpr int16_t kHintIdleTicks = 8000;

// No game played yet, nothing idle, no hint. SetStartingValues.
void ResetHints();

// Counts idleTicks: back to 0 on a tick that sees the player act, else up by
// one, stopping at kHintIdleTicks. GameTick, first, before the cursor reads
// the mouse and before the clicks are cleared.
void WatchPlayerActivity();

// The phase's hint, and hintShown by the rule above; off the game screen
// decides whether the next game is a learner's. GameTick, last.
void ChooseHint();

// The hint a phase of the game asks for, shown or not; NoHint off the game
// screen and in phases with nothing to do (the walk, later balls rolling).
Hint PhaseHint();

// The text of a hint, in the font's code page (Windows-1252); "" for NoHint
// and anything out of range.
const char* HintText(int16_t hint);
