// The ball-selection carousel and the start of a new game. Tick side.
#pragma once

// The carousel at its first ball with "GO" highlighted: ballMenuChoice, the angles,
// ballSpin and ballRepeatDelay; ballIndex keeps its value. SetStartingValues.
void ResetBallSelect();

// The screen's step in every tick: turns carouselAngle toward carouselTarget (slower the
// more balls, not at all from 32) and spins the balls. GameTick, BallSelect screen.
void TurnCarousel();

// One slot each way, also reached by "Prev"/"Next"; each restarts the mouse repeat delay.
// They do nothing when no ball exists. Write ballIndex (wrapping), carouselTarget and
// ballRepeatDelay. HandleArrowKeys and HandleConfirm, ball-selection screen.
void StepCarouselLeft();
void StepCarouselRight();

// The mouse-repeat countdown, lowered once per tick while the cursor is read
// (GameTick, while approachActive is 0).
void CountDownBallRepeat();

// The new-game reset. screenMode InGame, ballInFrame 0, SetUpNextBall (with its cue),
// then a clear sheet (every bowler's, with several); ballIndex and the carousel stay.
// ConfirmBall, once every bowler has his ball.
void StartNewGame();

// "GO" on the carousel: the ball in front is the picking bowler's; the next
// bowler picks his, and the last one's pick starts the game. With one bowler
// it is StartNewGame. HandleConfirm.
void ConfirmBall();

// The number of bowlers, chosen before the first pick: Up one more, Down one
// fewer (1..kMaxBowlers, no wrap), confirm on the row the next one (6 wraps
// to 1). Nothing once the first bowler has picked. HandleArrowKeys, HandleConfirm.
void StepBowlerCount(int way);
void NextBowlerCount();
