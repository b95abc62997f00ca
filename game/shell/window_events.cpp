#include "game/shell/window_events.h"

#include "game/render/viewport.h"
#include "game/shell/key_taps.h"
#include "game/shell/state/game_state.h"
#include "platform/sdl/sdl_window.h"
#include "platform/virtual_keys.h"

namespace {

// The motion waiting for the tick is the pointer's way from the middle of the
// screen, as reading the pointer and re-centring it would give: however long
// the tick does not read it (the whole throw), it cannot exceed half the
// screen, so the next ball's bowler cannot be thrown across the lane by it.
void AddPendingMotion(int32_t& pending, int delta, int16_t screenSize) {
  const int64_t limit = screenSize > 1 ? screenSize / 2 : 1;
  const int64_t sum = static_cast<int64_t>(pending) + delta;
  pending = static_cast<int32_t>(sum < -limit ? -limit : sum > limit ? limit : sum);
}

// A controller's press leaves its own code in lastKeyCode, so that it never
// types an initial; the key it stands for (if any) is held as the keyboard's.
void RecordKeyDown(uint8_t key, uint8_t padCode) {
  if (key == 0 && padCode == 0) return;
  std::lock_guard<std::mutex> lock(gameMutex);
  game.lastKeyCode = padCode != 0 ? padCode : key;
  if (key != 0) PressKey(key);
}

// Also for system key-ups: a key held while Alt went down must not stay down.
void RecordKeyUp(uint8_t key) {
  if (key == 0) return;
  std::lock_guard<std::mutex> lock(gameMutex);
  ReleaseKey(key);
}

// Key-ups go to whichever window has the focus then, so none would arrive.
void ReleaseKeysOnFocusLoss() {
  std::lock_guard<std::mutex> lock(gameMutex);
  ReleaseAllKeys();
}

WindowAction SystemKey(const WindowEvent& event) {
  if (event.alt && event.key == kKeyF4) return WindowAction::PostQuit;
  if (event.alt && event.key == kKeyEnter && !event.repeat) return WindowAction::ToggleFullScreen;
  return WindowAction::None;
}

void Resize(int width, int height) {
  SetViewport(width, height);
  if (width <= 0 || height <= 0) return;  // minimised: keep the real size
  std::lock_guard<std::mutex> lock(gameMutex);
  game.screenWidth = static_cast<int16_t>(width);
  game.screenHeight = static_cast<int16_t>(height);
}

}  // namespace

WindowAction HandleWindowEvent(const WindowEvent& event) {
  switch (event.type) {
    case WindowEventType::KeyDown:
      RecordKeyDown(event.key, event.padCode);
      break;
    case WindowEventType::KeyUp:
    case WindowEventType::SystemKeyUp:
      RecordKeyUp(event.key);
      break;
    case WindowEventType::SystemKeyDown:
      return SystemKey(event);
    case WindowEventType::CloseRequested:
      return WindowAction::PostQuit;
    case WindowEventType::LeftButtonDown: {
      std::lock_guard<std::mutex> lock(gameMutex);
      game.leftButtonClicked = 1;
      break;
    }
    case WindowEventType::RightButtonDown: {
      std::lock_guard<std::mutex> lock(gameMutex);
      game.rightButtonClicked = 1;
      break;
    }
    case WindowEventType::MouseMotion: {
      std::lock_guard<std::mutex> lock(gameMutex);
      AddPendingMotion(game.pendingMouseX, event.dx, game.screenWidth);
      AddPendingMotion(game.pendingMouseY, event.dy, game.screenHeight);
      break;
    }
    case WindowEventType::Minimised: {
      std::lock_guard<std::mutex> lock(gameMutex);
      game.windowActive = 0;
      break;
    }
    case WindowEventType::Restored: {
      std::lock_guard<std::mutex> lock(gameMutex);
      game.windowActive = 1;
      break;
    }
    case WindowEventType::Resized:
      Resize(event.width, event.height);
      break;
    case WindowEventType::FocusLost:
      ReleaseKeysOnFocusLoss();
      break;
    case WindowEventType::FocusGained:
    case WindowEventType::Quit:
    case WindowEventType::None:
      break;
  }
  return WindowAction::None;
}

void DispatchWindowEvent(const WindowEvent& event) {
  switch (HandleWindowEvent(event)) {
    case WindowAction::PostQuit:
      PostQuitEvent();
      break;
    case WindowAction::ToggleFullScreen: {
      const bool fullScreen = ToggleSdlFullScreen();
      std::lock_guard<std::mutex> lock(gameMutex);
      game.fullScreen = fullScreen ? 1 : 0;
      break;
    }
    case WindowAction::None:
      break;
  }
}
