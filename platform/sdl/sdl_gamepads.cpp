#include "platform/sdl/sdl_gamepads.h"

#include <SDL.h>

#include "platform/virtual_keys.h"

namespace {

// What a controller can hold. The stick's four pushes are sources of their
// own, beside the d-pad's, so that letting go of one leaves the other's key.
enum Source {
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  StickUp,
  StickDown,
  StickLeft,
  StickRight,
  ButtonA,
  ButtonB,
  ButtonX,
  ButtonY,
  LeftShoulder,
  RightShoulder,
  kSourceCount,
  kNoSource = kSourceCount,
};

struct SourceKeys {
  uint8_t key;  // the keyboard key it holds; 0 for none
  uint8_t padCode;
};

// By Source.
constexpr SourceKeys kSourceKeys[kSourceCount] = {
    {kKeyUp, kKeyPadUp},       {kKeyDown, kKeyPadDown},   // d-pad
    {kKeyLeft, kKeyPadLeft},   {kKeyRight, kKeyPadRight},
    {kKeyUp, kKeyPadUp},       {kKeyDown, kKeyPadDown},   // stick
    {kKeyLeft, kKeyPadLeft},   {kKeyRight, kKeyPadRight},
    {kKeyEnter, kKeyPadA},     {kKeyEscape, kKeyPadB},    {kKeySpace, kKeyPadX},
    {kKeyQ, kKeyPadY},
    {0, kKeyPadLeftShoulder},  {0, kKeyPadRightShoulder},
};

static_assert(kSourceCount <= GamepadEvents::kCapacity, "an unplug's releases must fit");

struct Gamepad {
  bool followed = false;
  SDL_JoystickID id = -1;
  SDL_GameController* handle = nullptr;  // set when we opened it
  uint16_t held = 0;                     // one bit per Source
  int stickX = 0;
  int stickY = 0;
};

Gamepad pads[kMaxGamepads];
// How many sources, over every controller, hold each key.
uint8_t holders[256];

uint64_t lastReportMs = 0;
float carryX = 0;
float carryY = 0;

Source ButtonSource(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return ButtonA;
    case SDL_CONTROLLER_BUTTON_B:
      return ButtonB;
    case SDL_CONTROLLER_BUTTON_X:  // held: fast-forward, as Space
      return ButtonX;
    case SDL_CONTROLLER_BUTTON_Y:
      return ButtonY;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return DpadRight;
    default:
      return kNoSource;
  }
}

Gamepad* FindPad(SDL_JoystickID id) {
  for (Gamepad& pad : pads)
    if (pad.followed && pad.id == id) return &pad;
  return nullptr;
}

// Null when every record is taken.
Gamepad* FollowPad(SDL_JoystickID id) {
  if (Gamepad* pad = FindPad(id)) return pad;
  for (Gamepad& pad : pads) {
    if (pad.followed) continue;
    pad = Gamepad{};
    pad.followed = true;
    pad.id = id;
    return &pad;
  }
  return nullptr;
}

void Add(GamepadEvents* out, WindowEventType type, const SourceKeys& keys) {
  if (out->count >= GamepadEvents::kCapacity) return;
  WindowEvent& event = out->events[out->count++];
  event = WindowEvent{};
  event.type = type;
  event.key = keys.key;
  event.padCode = keys.padCode;
}

bool Holds(const Gamepad& pad, Source source) { return (pad.held >> source) & 1; }

// Every press is reported, also of a key another source holds already: it
// is a new press for lastKeyCode, as a keyboard's auto-repeat is.
void Press(Gamepad& pad, Source source, GamepadEvents* out) {
  if (Holds(pad, source)) return;
  pad.held = static_cast<uint16_t>(pad.held | (1u << source));
  const SourceKeys& keys = kSourceKeys[source];
  if (keys.key != 0) ++holders[keys.key];
  Add(out, WindowEventType::KeyDown, keys);
}

// The key goes up only when no source holds it any more.
void Release(Gamepad& pad, Source source, GamepadEvents* out) {
  if (!Holds(pad, source)) return;
  pad.held = static_cast<uint16_t>(pad.held & ~(1u << source));
  const SourceKeys& keys = kSourceKeys[source];
  if (keys.key != 0 && --holders[keys.key] == 0) Add(out, WindowEventType::KeyUp, keys);
}

// Lets go before it presses, so a swing from one side to the other in one
// event releases the old way first.
void FollowStickAxis(Gamepad& pad, int value, Source negative, Source positive,
                     GamepadEvents* out) {
  if (value < kStickRelease) Release(pad, positive, out);
  if (value > -kStickRelease) Release(pad, negative, out);
  if (value >= kStickPress) Press(pad, positive, out);
  if (value <= -kStickPress) Press(pad, negative, out);
}

void FollowAxis(const SDL_ControllerAxisEvent& axis, GamepadEvents* out) {
  Gamepad* pad = FollowPad(axis.which);
  if (!pad) return;
  const int value = axis.value;
  if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    pad->stickX = value;
    FollowStickAxis(*pad, value, StickLeft, StickRight, out);
  } else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    pad->stickY = value;
    FollowStickAxis(*pad, value, StickUp, StickDown, out);
  }
}

void FollowButton(const SDL_ControllerButtonEvent& button, GamepadEvents* out) {
  const Source source = ButtonSource(button.button);
  if (source == kNoSource) return;
  // A release from a controller not followed holds nothing.
  const bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
  Gamepad* pad = down ? FollowPad(button.which) : FindPad(button.which);
  if (!pad) return;
  if (down)
    Press(*pad, source, out);
  else
    Release(*pad, source, out);
}

// `which` is a device index here, not the instance id of the other events.
void OpenAddedPad(int deviceIndex) {
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (!handle) return;
  Gamepad* pad = FollowPad(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle)));
  if (pad && !pad->handle) {
    pad->handle = handle;
    return;
  }
  // No room, or opened before: SDL counts every open, so give this one back.
  SDL_GameControllerClose(handle);
}

void DropPad(Gamepad& pad, GamepadEvents* out) {
  for (int source = 0; source < kSourceCount; ++source)
    Release(pad, static_cast<Source>(source), out);
  if (pad.handle) SDL_GameControllerClose(pad.handle);
  pad = Gamepad{};
}

// The part of one axis beyond the dead zone, -1 to 1; an int, so -32768 has
// a magnitude too.
float Deflection(int value) {
  const int magnitude = value < 0 ? -value : value;
  if (magnitude <= kStickDeadZone) return 0;
  float part = static_cast<float>(magnitude - kStickDeadZone) /
               static_cast<float>(SDL_JOYSTICK_AXIS_MAX - kStickDeadZone);
  if (part > 1) part = 1;
  return value < 0 ? -part : part;
}

// Whole pixels out of the carry; the fraction stays for the next report.
int TakePixels(float& carry) {
  const int pixels = static_cast<int>(carry);
  carry -= static_cast<float>(pixels);
  return pixels;
}

}  // namespace

bool TranslateGamepadEvent(const SDL_Event& event, GamepadEvents* out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      break;
    default:
      return false;
  }
  *out = GamepadEvents{};
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    OpenAddedPad(event.cdevice.which);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (Gamepad* pad = FindPad(event.cdevice.which)) DropPad(*pad, out);
  } else if (event.type == SDL_CONTROLLERAXISMOTION) {
    FollowAxis(event.caxis, out);
  } else {
    FollowButton(event.cbutton, out);
  }
  return true;
}

WindowEvent ReportStickMotion(uint64_t nowMs) {
  float deflectionX = 0;
  float deflectionY = 0;
  for (const Gamepad& pad : pads) {
    if (!pad.followed) continue;
    deflectionX += Deflection(pad.stickX);
    deflectionY += Deflection(pad.stickY);
  }
  WindowEvent motion;
  if (deflectionX == 0 && deflectionY == 0) {
    lastReportMs = nowMs;
    return motion;
  }
  if (nowMs - lastReportMs < kStickReportMs) return motion;
  uint64_t elapsedMs = nowMs - lastReportMs;
  if (elapsedMs > kStickLongestReportMs) elapsedMs = kStickLongestReportMs;
  lastReportMs = nowMs;
  const float seconds = static_cast<float>(elapsedMs) / 1000.0f;
  carryX += deflectionX * kStickPixelsPerSecond * seconds;
  carryY += deflectionY * kStickPixelsPerSecond * seconds;
  motion.dx = TakePixels(carryX);
  motion.dy = TakePixels(carryY);
  if (motion.dx != 0 || motion.dy != 0) motion.type = WindowEventType::MouseMotion;
  return motion;
}

void ForgetGamepadInput() {
  for (Gamepad& pad : pads) {
    pad.held = 0;
    pad.stickX = 0;
    pad.stickY = 0;
  }
  for (uint8_t& count : holders) count = 0;
  carryX = carryY = 0;
}

bool OpenGamepads() { return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

void CloseGamepads() {
  for (Gamepad& pad : pads) {
    if (pad.handle) SDL_GameControllerClose(pad.handle);
    pad = Gamepad{};
  }
  ForgetGamepadInput();
  lastReportMs = 0;
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
