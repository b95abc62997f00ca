// Runs once, right after the GL context is current and the projection set:
// text textures, random seed, starting values, model textures, GL state and
// light, outline font. False only when no text texture could be loaded.
#pragma once

// CreateGameWindow, main thread, before the timer starts: writes game without gameMutex.
// Drops the models' compiled geometry first, as nothing is compiled in a new context.
bool SetUpRenderer();

// The fixed GL state and the one light that every frame starts from (the
// set-up's last GL step). Call with the identity model-view matrix: the light
// is placed in eye space. Tools and tests that draw without the whole set-up
// use it to draw as the game does.
void SetUpGlState();
