// The ball-selection carousel and the start of a new game.
#pragma once

void TurnCarousel();
void StepCarouselLeft();
void StepCarouselRight();

// The mouse-repeat countdown, lowered once per tick while the cursor is read.
void CountDownBallRepeat();

// "GO": the new-game reset.
void StartNewGame();

void DrawBallSelect();
