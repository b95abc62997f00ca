// The pinsetter cycle between balls, and the set-up of the next ball.
#pragma once

// Advances deckTimer, the cycle's clock and state: moves the deck, the sweeper and the pins
// and scores the ball as the sweep ends. StepGame after AdvanceBall, once ballReturnStage > 0.
void RunPinsetter();

// Every ball's set-up: each module puts its own fields back as a ball starts, and the pins
// are racked for what the ball faces (all ten in play when ballInFrame is 0). Plays the
// ball-return cue on the game screen. FollowCamera once the camera is home, HandleEscape
// in a game, StartNewGame and SetUpRenderer.
void SetUpNextBall();

// The deck raised over the rack spots with all ten pins in play, as before the first game of
// the run: deckSpots and inPlay. SetStartingValues.
void RaiseDeckOverRack();
