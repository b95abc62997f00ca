// The ball-selection carousel and the start of a new game.
#pragma once

// The carousel at its first ball with "GO" highlighted.
void ResetBallSelect();

// The screen's step in every tick: turns the carousel toward its target and
// spins the balls.
void TurnCarousel();

// One slot each way, also reached by "Prev"/"Next"; each restarts the mouse
// repeat delay. They do nothing when no ball exists.
void StepCarouselLeft();
void StepCarouselRight();

// The mouse-repeat countdown, lowered once per tick while the cursor is read.
void CountDownBallRepeat();

// "GO": the new-game reset.
void StartNewGame();
