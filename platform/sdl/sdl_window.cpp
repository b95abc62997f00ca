#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/sdl/sdl_gamepads.h"
#include "platform/sdl/sdl_window_handle.h"

namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
std::string lastError;

void SetGlAttributes(int colourDepth) {
  const bool sixteen = colourDepth == 16;
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, sixteen ? 5 : 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, sixteen ? 6 : 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, sixteen ? 5 : 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // where the shadows have darkened the floor
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

// The closest mode SDL offers for the size and rate; with none (a display
// smaller than asked, or one that offers no mode list) the desktop's mode.
SDL_DisplayMode ChooseMode(const WindowRequest& request) {
  SDL_DisplayMode wanted{};
  wanted.w = request.width;
  wanted.h = request.height;
  wanted.refresh_rate = request.refreshRate;
  SDL_DisplayMode closest{};
  if (SDL_GetClosestDisplayMode(0, &wanted, &closest)) return closest;
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) return desktop;
  return wanted;
}

// With no display SDL falls back to drivers that show nothing (offscreen,
// dummy): the game would run where no one can see or quit it. Only a user who
// names such a driver in SDL_VIDEODRIVER gets one.
bool ShowsNothing(const char* driver) {
  if (!driver) return true;
  if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || !std::strstr(asked, driver);
}

WindowOpenResult Fail() {
  lastError = SDL_GetError();
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  context = nullptr;
  window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return WindowOpenResult::WindowFailed;
}

}  // namespace

WindowOpenResult OpenSdlWindow(const WindowRequest& request, int* width, int* height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    lastError = SDL_GetError();
    return WindowOpenResult::NoVideo;
  }
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    lastError = "no display found (is DISPLAY set?)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return WindowOpenResult::NoVideo;
  }
  SetGlAttributes(request.colourDepth);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  int windowWidth = request.width;
  int windowHeight = request.height;
  SDL_DisplayMode mode{};
  if (request.fullScreen) {
    mode = ChooseMode(request);
    windowWidth = mode.w;
    windowHeight = mode.h;
    flags |= SDL_WINDOW_FULLSCREEN;
  }
  window = SDL_CreateWindow(request.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            windowWidth, windowHeight, flags);
  if (!window) return Fail();
  if (request.fullScreen && SDL_SetWindowDisplayMode(window, &mode) != 0) return Fail();

  context = SDL_GL_CreateContext(window);
  if (!context) return Fail();
  if (SDL_GL_MakeCurrent(window, context) != 0) return Fail();

  SDL_DisableScreenSaver();
  if (request.fullScreen) SDL_ShowCursor(SDL_DISABLE);
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  // The pointer is the game's only while the window has the focus (the event
  // pump takes it on FocusGained and gives it back on FocusLost).
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) SDL_SetRelativeMouseMode(SDL_TRUE);
  // Without controller support the keyboard and mouse are the game's input.
  OpenGamepads();
  SDL_GL_GetDrawableSize(window, width, height);
  return WindowOpenResult::Opened;
}

const char* SdlWindowError() { return lastError.c_str(); }

bool SdlWindowIsOpen() { return window != nullptr; }

SDL_Window* CurrentSdlWindow() { return window; }

namespace {
bool keepingWindow = false;
std::string minimiseHint;  // the hint as it was before a box held it off
bool hadMinimiseHint = false;
}  // namespace

void KeepGameWindowUntilRefocused() {
  if (keepingWindow) return;
  const char* hint = SDL_GetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS);
  hadMinimiseHint = hint != nullptr;
  minimiseHint = hint ? hint : "";
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  keepingWindow = true;
}

void GameWindowRefocused() {
  if (!keepingWindow) return;
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, hadMinimiseHint ? minimiseHint.c_str() : nullptr);
  keepingWindow = false;
}

bool CloseSdlWindow() {
  bool released = true;
  CloseGamepads();
  SDL_SetRelativeMouseMode(SDL_FALSE);
  SDL_ShowCursor(SDL_ENABLE);
  if (context) {
    released = SDL_GL_MakeCurrent(window, nullptr) == 0;
    SDL_GL_DeleteContext(context);
    context = nullptr;
  }
  if (window) {
    // Destroying a full-screen window restores the desktop's mode.
    SDL_DestroyWindow(window);
    window = nullptr;
  }
  SDL_EnableScreenSaver();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return released;
}

void SwapSdlWindow() {
  if (window) SDL_GL_SwapWindow(window);
}

bool ToggleSdlFullScreen() {
  if (!window) return false;
  const bool fullNow = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window, fullNow ? 0 : SDL_WINDOW_FULLSCREEN) != 0) return fullNow;
  // A window of the same size, on screen; the pointer is still the game's.
  if (fullNow) SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_ShowCursor(fullNow ? SDL_ENABLE : SDL_DISABLE);
  return !fullNow;
}
