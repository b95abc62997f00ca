// The pinsetter cycle between balls, and the set-up of the next ball.
#pragma once

void RunPinsetter();
// Every ball's set-up: each module puts its own fields back as a ball starts,
// and the pins are racked for what the ball faces. Plays the ball-return cue
// on the game screen.
void SetUpNextBall();

// The deck raised over the rack spots with all ten pins in play, as before the
// first game of the run.
void RaiseDeckOverRack();
