#include "game/menus/ball_select.h"

// Placeholder until this module lands.
void TurnCarousel() {}
void StepCarouselLeft() {}
void StepCarouselRight() {}
void CountDownBallRepeat() {}
void StartNewGame() {}
