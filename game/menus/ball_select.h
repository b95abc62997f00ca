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

// "GO": the new-game reset. screenMode InGame, ballInFrame 0, SetUpNextBall (with its cue),
// then a clear sheet; ballIndex and the carousel stay. HandleConfirm.
void StartNewGame();
