/*
 * Opens the game window, sizes the viewport to what was really opened and then sets up the
 * renderer. A failure after the display was reached goes through the same teardown as a normal
 * shutdown, high-score save included.
 */
#include "game/shell/game_window.h"

#include <cstdio>

#include "game/assets/model.h"
#include "game/assets/outline_text.h"
#include "game/menus/high_scores.h"
#include "game/shell/state/game_state.h"
#include "game/render/renderer_setup.h"
#include "game/render/viewport.h"
#include "platform/message_box.h"
#include "platform/sdl/sdl_window.h"

bool CreateGameWindow(const char* title, int width, int height, int colourDepth,
                      int refreshRate, bool fullScreen, int* actualWidth, int* actualHeight) {
  {
    // The inner scope releases the mutex here, so the window and renderer calls below run without
    // it.
    std::lock_guard<std::mutex> lock(gameMutex);
    game.fullScreen = fullScreen ? 1 : 0;
  }
  WindowRequest request;
  request.title = title;
  request.width = width;
  request.height = height;
  request.colourDepth = colourDepth;
  request.refreshRate = refreshRate;
  request.fullScreen = fullScreen;

  int realWidth = width;
  int realHeight = height;
  switch (OpenSdlWindow(request, &realWidth, &realHeight)) {
    // Returns without DestroyGameWindow, so this path does not save the high scores.
    case WindowOpenResult::NoVideo:
      std::fprintf(stderr, "Quorvex: no display to open the game window on: %s\n",
                   SdlWindowError());
      return false;
    case WindowOpenResult::WindowFailed:
      std::fprintf(stderr, "Quorvex: cannot open the game window: %s\n", SdlWindowError());
      DestroyGameWindow();
      return false;
    case WindowOpenResult::Opened:
      break;
  }
  SetViewport(realWidth, realHeight);
  if (!SetUpRenderer()) {
    std::fprintf(stderr, "Quorvex: the renderer set-up failed\n");
    DestroyGameWindow();
    return false;
  }
  // Either pointer may be null, and both are written on success only.
  if (actualWidth) *actualWidth = realWidth;
  if (actualHeight) *actualHeight = realHeight;
  return true;
}

void DestroyGameWindow() {
  // The open check lets a half-finished creation come through here, and a failed close is reported
  // without stopping the steps below.
  if (SdlWindowIsOpen() && !CloseSdlWindow())
    ShowMessageBox("Release Of DC And RC Failed.", "SHUTDOWN ERROR", MessageIcon::Information);
  DropCompiledGeometry();  // the models' lists went with the context
  SaveHighScores();
  DeleteOutlineFont();
}
