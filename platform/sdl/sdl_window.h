// The game's one window: an SDL window with a current OpenGL compatibility
// context, full screen in the display mode closest to the one asked for.
// Main thread only.
#pragma once

struct WindowRequest {
  const char* title = "";
  int width = 1024;
  int height = 768;
  int colourDepth = 32;  // 16: 5-6-5, anything else: 8-8-8
  int refreshRate = 0;   // Hz; 0 = the display's default
  bool fullScreen = true;
};

enum class WindowOpenResult {
  Opened,
  NoVideo,       // SDL's video could not start (no display): nothing to undo
  WindowFailed,  // the mode, window or context failed; what was made is released
};

// On Opened, *width and *height hold the drawable size the window really has:
// where the display has no mode of the requested size, the game runs in the
// one it got and draws at that size.
WindowOpenResult OpenSdlWindow(const WindowRequest& request, int* width, int* height);

// Why the last OpenSdlWindow failed, for stderr.
const char* SdlWindowError();

bool SdlWindowIsOpen();

// Releases the context and the window and gives the display its desktop mode
// back. False when the context could not be released from the thread (the
// window is destroyed all the same).
bool CloseSdlWindow();

void SwapSdlWindow();

// Switches between full screen and a window of the same size; returns whether
// the window is now full screen.
bool ToggleSdlFullScreen();
