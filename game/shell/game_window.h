// The game window: created once by the settings step, destroyed once at
// shutdown (or when its creation fails half-way). Main thread only.
#pragma once

// Opens the window in the mode closest to width x height x colour depth x
// refresh rate (0 = the display's default), makes its GL context current, sets
// the viewport and runs SetUpRenderer. On true, *actualWidth/*actualHeight
// hold the size the window really has (the display may not offer the one
// asked for). On false nothing is left open: a display that cannot be used
// at all fails at once; any later failure runs DestroyGameWindow first. The
// reason also goes to stderr; the caller shows the box.
bool CreateGameWindow(const char* title, int width, int height, int colourDepth,
                      int refreshRate, bool fullScreen, int* actualWidth, int* actualHeight);

// Gives the display its desktop mode back, releases the context and the
// window, then writes the high scores and deletes the outline font.
void DestroyGameWindow();
