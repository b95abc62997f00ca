// Game controllers through synthetic SDL events (no device needed), and one
// through SDL's own virtual controller and the real event pump.
#include "platform/sdl/sdl_gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "platform/sdl/sdl_event_translation.h"
#include "platform/sdl/sdl_events.h"
#include "platform/virtual_keys.h"

namespace {

// The pad is an SDL instance id, not a device index. SDL gives the direction both in the type and
// in the state, so both are set.
SDL_Event PadButton(SDL_JoystickID pad, Uint8 button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = pad;
  event.cbutton.button = button;
  event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return event;
}

// Takes an int so that negated limits can be passed as they are; the value must fit the 16 bits it
// is cut to.
SDL_Event PadAxis(SDL_JoystickID pad, Uint8 axis, int value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = pad;
  event.caxis.axis = axis;
  event.caxis.value = static_cast<Sint16>(value);
  return event;
}

// SDL gives this field two meanings: a device index when a controller is added, an instance id
// when it is removed.
SDL_Event PadDevice(Uint32 type, Sint32 which) {
  SDL_Event event{};
  event.type = type;
  event.cdevice.which = which;
  return event;
}

// The parts of a WindowEvent that these tests compare: the keyboard key a control stands for, and
// the code of the control itself.
struct Key {
  WindowEventType type;
  int key;
  int padCode;
  bool operator==(const Key& other) const {
    return type == other.type && key == other.key && padCode == other.padCode;
  }
  // An order over all three fields, so that keys can go into a std::set where a test doesn't care
  // which comes first.
  bool operator<(const Key& other) const {
    if (type != other.type) return type < other.type;
    if (key != other.key) return key < other.key;
    return padCode < other.padCode;
  }
};

Key Down(int key, int padCode) { return {WindowEventType::KeyDown, key, padCode}; }
Key Up(int key, int padCode) { return {WindowEventType::KeyUp, key, padCode}; }

// Lets a failed comparison print keys readably, for example "down 13/" and the pad code.
std::ostream& operator<<(std::ostream& out, const Key& k) {
  return out << (k.type == WindowEventType::KeyDown ? "down " : "up ") << k.key << "/"
             << k.padCode;
}

// No device is ever opened under this id: button and axis events from a controller not announced
// before are taken as they come.
constexpr SDL_JoystickID kPad = 3;
constexpr int kFull = 32767;
// One step further from zero than kFull, as 16-bit numbers go.
constexpr int kFullNegative = -32768;

// What the controllers hold and where their sticks stand is kept outside the fixture, so it is
// cleared on both sides of each test. Otherwise a button left down in one test would swallow the
// first press in the next.
class GamepadTranslation : public ::testing::Test {
 protected:
  void SetUp() override { CloseGamepads(); }
  void TearDown() override { CloseGamepads(); }

  // Expects the event to be recognised as a controller's, so an empty result means "a controller
  // event that gives no key" and not "someone else's event".
  static std::vector<Key> Translate(const SDL_Event& sdl) {
    GamepadEvents out;
    EXPECT_TRUE(TranslateGamepadEvent(sdl, &out));
    std::vector<Key> keys;
    // One event can give several keys: a stick thrown from side to side releases one arrow and
    // presses the other, and an unplugged controller releases all it held.
    for (int i = 0; i < out.count; ++i) {
      const WindowEvent& event = out.events[i];
      EXPECT_TRUE(event.type == WindowEventType::KeyDown || event.type == WindowEventType::KeyUp);
      keys.push_back({event.type, event.key, event.padCode});
    }
    return keys;
  }

  // Total motion of reports every `stepMs` for `spanMs`, from the clock `now`.
  struct Motion {
    int dx = 0;
    int dy = 0;
    int reports = 0;
  };
  Motion Steer(uint64_t spanMs, uint64_t stepMs = 20) {
    Motion total;
    // Uses up the time that passed before, so that the sums cover just this span.
    ReportStickMotion(now);  // the start of the span
    // With a step that doesn't divide the span the last call falls short of the end: 1000 ms in
    // steps of 17 stops at 986. The remaining 14 ms go to the opening call of the next span.
    for (uint64_t t = stepMs; t <= spanMs; t += stepMs) {
      const WindowEvent event = ReportStickMotion(now + t);
      if (event.type == WindowEventType::None) continue;
      EXPECT_EQ(event.type, WindowEventType::MouseMotion);
      total.dx += event.dx;
      total.dy += event.dy;
      ++total.reports;
    }
    now += spanMs;
    return total;
  }

  // The clock in milliseconds, passed in by the tests instead of being read, so an hour can go by
  // at once. It moves forward only.
  uint64_t now = 1000;
};

TEST_F(GamepadTranslation, ButtonsStandForTheirKeysAndNameThemselves) {
  struct Case {
    const char* name;
    Uint8 button;
    int key;  // 0: stands for no key, so its release needs no key-up
    int padCode;
  };
  const Case cases[] = {
      {"A", SDL_CONTROLLER_BUTTON_A, kKeyEnter, kKeyPadA},
      {"B", SDL_CONTROLLER_BUTTON_B, kKeyEscape, kKeyPadB},
      {"X", SDL_CONTROLLER_BUTTON_X, kKeySpace, kKeyPadX},
      {"Y", SDL_CONTROLLER_BUTTON_Y, kKeyQ, kKeyPadY},
      {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, kKeyUp, kKeyPadUp},
      {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, kKeyDown, kKeyPadDown},
      {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, kKeyLeft, kKeyPadLeft},
      {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kKeyRight, kKeyPadRight},
      {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, kKeyPadLeftShoulder},
      {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, kKeyPadRightShoulder},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Translate(PadButton(kPad, c.button, true)), std::vector<Key>{Down(c.key, c.padCode)})
        << c.name;
    // The state of each button is remembered, so a repeated press or release gives nothing.
    EXPECT_TRUE(Translate(PadButton(kPad, c.button, true)).empty()) << c.name << " twice";
    const std::vector<Key> released = Translate(PadButton(kPad, c.button, false));
    // A shoulder button still gives a key-down, with key 0 and its own pad code, but nothing on
    // release.
    if (c.key != 0)
      EXPECT_EQ(released, std::vector<Key>{Up(c.key, c.padCode)}) << c.name;
    else
      EXPECT_TRUE(released.empty()) << c.name;
    EXPECT_TRUE(Translate(PadButton(kPad, c.button, false)).empty()) << c.name << " up twice";
  }
  // The 200 is beyond SDL's own buttons and must be ignored like the rest.
  const int unusedButtons[] = {SDL_CONTROLLER_BUTTON_START,
                               SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_GUIDE,
                               SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_MISC1,
                               200};
  for (int unused : unusedButtons) {
    EXPECT_TRUE(Translate(PadButton(kPad, static_cast<Uint8>(unused), true)).empty()) << unused;
    EXPECT_TRUE(Translate(PadButton(kPad, static_cast<Uint8>(unused), false)).empty()) << unused;
  }
  for (int axis : {SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY,
                   SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
    EXPECT_TRUE(Translate(PadAxis(kPad, static_cast<Uint8>(axis), kFull)).empty()) << axis;
  EXPECT_EQ(ReportStickMotion(now + 1000).type, WindowEventType::None)
      << "only the left stick steers";
}

TEST_F(GamepadTranslation, OtherEventsAreNotTheControllers) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  SDL_Event joystick{};
  joystick.type = SDL_JOYBUTTONDOWN;
  GamepadEvents out;
  // A marker: an event that isn't a controller's has to leave the output untouched, not emptied.
  out.count = 5;
  EXPECT_FALSE(TranslateGamepadEvent(key, &out));
  EXPECT_FALSE(TranslateGamepadEvent(joystick, &out));
  EXPECT_EQ(out.count, 5) << "left alone";
}

TEST_F(GamepadTranslation, StickPushedWellOverHoldsAnArrowUntilItComesBack) {
  const Uint8 x = SDL_CONTROLLER_AXIS_LEFTX;
  const Uint8 y = SDL_CONTROLLER_AXIS_LEFTY;
  struct Step {
    Uint8 axis;
    int value;
    std::vector<Key> keys;
  };
  // Each step starts from what the one before left held, so their order matters. An arrow goes
  // down at kStickPress and comes up below kStickRelease; in between it stays as it was. A throw
  // to the far side gives the release before the new press. In the last step the stick passes the
  // centre but not as far as kStickPress, so Right comes up and Left doesn't go down.
  const Step steps[] = {
      {x, kStickPress - 1, {}},
      {x, kStickPress, {Down(kKeyRight, kKeyPadRight)}},
      {x, kFull, {}},
      {x, kStickRelease, {}},  // still held: no chatter at the edge
      {x, kStickPress, {}},
      {x, kStickRelease - 1, {Up(kKeyRight, kKeyPadRight)}},
      {x, kFullNegative, {Down(kKeyLeft, kKeyPadLeft)}},
      {x, kFull, {Up(kKeyLeft, kKeyPadLeft), Down(kKeyRight, kKeyPadRight)}},
      {x, 0, {Up(kKeyRight, kKeyPadRight)}},
      {y, -kStickPress, {Down(kKeyUp, kKeyPadUp)}},  // up is negative
      {y, kFull, {Up(kKeyUp, kKeyPadUp), Down(kKeyDown, kKeyPadDown)}},
      {x, kFull, {Down(kKeyRight, kKeyPadRight)}},  // a diagonal holds both
      {y, 0, {Up(kKeyDown, kKeyPadDown)}},
      {x, -kStickRelease, {Up(kKeyRight, kKeyPadRight)}},
  };
  int n = 0;
  for (const Step& step : steps) {
    EXPECT_EQ(Translate(PadAxis(kPad, step.axis, step.value)), step.keys)
        << "step " << n << ": axis " << int(step.axis) << " at " << step.value;
    ++n;
  }
}

TEST_F(GamepadTranslation, JitterInsideTheDeadZoneGivesNoKeyAndNoMotion) {
  std::srand(7);
  for (int i = 0; i < 2000; ++i) {
    // The remainder runs from 0 to twice the dead zone, so the value covers both edges and
    // everything between.
    const int value = std::rand() % (2 * kStickDeadZone + 1) - kStickDeadZone;
    const Uint8 axis = i % 2 ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
    EXPECT_TRUE(Translate(PadAxis(kPad, axis, value)).empty()) << value;
    if (i % 10 == 0) {
      // 17 ms is longer than the report interval, so a None here comes from the stick being at
      // rest and not from asking too soon.
      now += 17;
      EXPECT_EQ(ReportStickMotion(now).type, WindowEventType::None) << "drift at " << value;
    }
  }
  for (int edge : {kStickDeadZone, -kStickDeadZone}) {
    Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, edge));
    Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, edge));
    // Ten seconds, so that even a tiny speed at the edge would add up to a whole pixel.
    const Motion still = Steer(10000);
    EXPECT_EQ(still.reports, 0) << "resting on the dead zone's edge " << edge;
  }
}

TEST_F(GamepadTranslation, StickSteersByItsDeflectionAsMouseMotion) {
  // Halfway between the dead zone's edge and full, not half of full: speed is counted from the
  // edge, so that motion starts from nothing there. Half of 400 pixels a second gives the 200
  // expected below.
  const int half = kStickDeadZone + (32767 - kStickDeadZone) / 2;
  struct Case {
    int x;
    int y;
    int dx;  // over one second
    int dy;
  };
  const Case cases[] = {
      {kFull, 0, 400, 0},
      {kFullNegative, 0, -400, 0},  // -32768 is no further than full
      {0, kFullNegative, 0, -400},  // up, as the mouse's motion counts it
      {half, -half, 200, -200},
      {kStickDeadZone + 1, 0, 0, 0},  // a hair's breadth of motion in a second
  };
  for (const Case& c : cases) {
    Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, c.x));
    Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, c.y));
    const Motion motion = Steer(1000);
    // One pixel of slack for the fraction still waiting to be reported when the span ends.
    EXPECT_NEAR(motion.dx, c.dx, 1) << c.x << "," << c.y;
    EXPECT_NEAR(motion.dy, c.dy, 1) << c.x << "," << c.y;
  }
  // The fraction of a pixel carries from report to report: a slight push
  // creeps rather than standing still.
  Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, kStickDeadZone + (32767 - kStickDeadZone) / 100));
  Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, 0));
  // A hundredth of full speed is 4 pixels a second, or 0.068 in a report of 17 ms. Rounded off
  // each time, that would come to 0.
  EXPECT_NEAR(Steer(1000, 17).dx, 4, 1);
}

TEST_F(GamepadTranslation, ReportsComeAtMostEverySixteenMillisecondsAndSpanAtMostATenth) {
  Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, kFull));
  ReportStickMotion(now);
  // One millisecond too early gives nothing, but the time isn't lost: the next report covers all
  // 20 ms since the start, which is 8 pixels.
  EXPECT_EQ(ReportStickMotion(now + kStickReportMs - 1).type, WindowEventType::None);
  const WindowEvent due = ReportStickMotion(now + kStickReportMs + 4);
  EXPECT_EQ(due.type, WindowEventType::MouseMotion);
  EXPECT_NEAR(due.dx, 8, 1) << "20 ms at 400 pixels a second";
  // Moves the clock to the last report. The hour after it counts as 100 ms, so the jump is 40
  // pixels and not 1,440,000.
  now += kStickReportMs + 4;
  // A frame that stalled for an hour.
  EXPECT_NEAR(ReportStickMotion(now + 3'600'000).dx, 40, 1);
}

TEST_F(GamepadTranslation, EveryControllerAtItsExtremesStaysBounded) {
  for (SDL_JoystickID pad = 10; pad < 10 + kMaxGamepads; ++pad) {
    Translate(PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, kFullNegative));
    Translate(PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, kFull));
  }
  ReportStickMotion(now);
  const WindowEvent motion = ReportStickMotion(now + 10'000'000);
  // The cap on time applies to the sum as well: each controller adds at most 40 pixels per axis,
  // and -32768 counts as no more than full.
  EXPECT_NEAR(motion.dx, -40 * kMaxGamepads, 1);
  EXPECT_NEAR(motion.dy, 40 * kMaxGamepads, 1);
}

TEST_F(GamepadTranslation, UnplugMidHoldReleasesEveryKeyItHeldAndStopsItsStick) {
  for (Uint8 button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_Y,
                       SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,
                       SDL_CONTROLLER_BUTTON_DPAD_RIGHT})
    Translate(PadButton(kPad, button, true));
  Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, kFull));  // the d-pad holds Right too
  Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, kFull));
  // 100 ms in steps of 20, each longer than the report interval, give a report per step.
  EXPECT_EQ(Steer(100).reports, 5);

  const std::vector<Key> released = Translate(PadDevice(SDL_CONTROLLERDEVICEREMOVED, kPad));
  // The set drops duplicates, so a size smaller than the list's means that a key was released
  // twice. Right is the one at risk, held by the d-pad and the stick together. The shoulder button
  // has no entry below, since it stands for no key.
  const std::set<Key> each(released.begin(), released.end());
  EXPECT_EQ(each.size(), released.size()) << "each key released once";
  EXPECT_EQ(each, (std::set<Key>{Up(kKeyEnter, kKeyPadA), Up(kKeyEscape, kKeyPadB),
                                 Up(kKeyQ, kKeyPadY), Up(kKeyUp, kKeyPadUp),
                                 Up(kKeyRight, kKeyPadRight), Up(kKeyDown, kKeyPadDown)}));
  EXPECT_EQ(Steer(1000).reports, 0) << "the stick stopped with it";
  EXPECT_TRUE(Translate(PadDevice(SDL_CONTROLLERDEVICEREMOVED, kPad)).empty());
}

// Presses and releases are not symmetrical: each controller's press gives a key-down even if the
// key is already held, while the key-up waits until nobody holds it.
TEST_F(GamepadTranslation, TwoControllersHoldingOneKeyReleaseItWithTheLast) {
  const SDL_JoystickID first = 1;
  const SDL_JoystickID second = 2;
  EXPECT_EQ(Translate(PadButton(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true)),
            std::vector<Key>{Down(kKeyRight, kKeyPadRight)});
  EXPECT_EQ(Translate(PadAxis(second, SDL_CONTROLLER_AXIS_LEFTX, kFull)),
            std::vector<Key>{Down(kKeyRight, kKeyPadRight)})
      << "a new press, for whoever counts presses";
  Translate(PadButton(first, SDL_CONTROLLER_BUTTON_A, true));
  EXPECT_EQ(Translate(PadDevice(SDL_CONTROLLERDEVICEREMOVED, first)),
            std::vector<Key>{Up(kKeyEnter, kKeyPadA)})
      << "Right is still the second's";
  EXPECT_EQ(Translate(PadAxis(second, SDL_CONTROLLER_AXIS_LEFTX, 0)),
            std::vector<Key>{Up(kKeyRight, kKeyPadRight)});

  // One controller's d-pad and stick are two holders too.
  Translate(PadButton(second, SDL_CONTROLLER_BUTTON_DPAD_UP, true));
  Translate(PadAxis(second, SDL_CONTROLLER_AXIS_LEFTY, kFullNegative));
  // The stick still holds Up, so letting go of the d-pad gives no key-up; it comes when the stick
  // returns to the centre.
  EXPECT_TRUE(Translate(PadButton(second, SDL_CONTROLLER_BUTTON_DPAD_UP, false)).empty());
  EXPECT_EQ(Translate(PadAxis(second, SDL_CONTROLLER_AXIS_LEFTY, 0)),
            std::vector<Key>{Up(kKeyUp, kKeyPadUp)});

  // Both sticks steer: together they add up, against each other they cancel.
  const SDL_JoystickID third = 7;
  Translate(PadAxis(second, SDL_CONTROLLER_AXIS_LEFTX, kFull));
  Translate(PadAxis(third, SDL_CONTROLLER_AXIS_LEFTX, kFull));
  EXPECT_NEAR(Steer(1000).dx, 800, 1);
  Translate(PadAxis(third, SDL_CONTROLLER_AXIS_LEFTX, kFullNegative));
  // Exactly 0, which needs -32768 to be treated as equal to full on the other side.
  EXPECT_EQ(Steer(1000).dx, 0);
}

TEST_F(GamepadTranslation, ControllersComeAndGo) {
  // A device that is not there (as SDL's numbering can be stale by the time
  // the event is read) opens nothing, with and without controller support.
  EXPECT_TRUE(Translate(PadDevice(SDL_CONTROLLERDEVICEADDED, 0)).empty());
  // Controller support may be unavailable on the machine; the rest of the test needs none.
  if (OpenGamepads()) {
    EXPECT_TRUE(Translate(PadDevice(SDL_CONTROLLERDEVICEADDED, 5)).empty());
  }
  EXPECT_TRUE(Translate(PadDevice(SDL_CONTROLLERDEVICEREMOVED, 99)).empty()) << "never seen";

  // Plugged back in, a controller is a new instance that starts clean.
  Translate(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, true));
  Translate(PadDevice(SDL_CONTROLLERDEVICEREMOVED, kPad));
  const SDL_JoystickID again = kPad + 1;
  EXPECT_EQ(Translate(PadButton(again, SDL_CONTROLLER_BUTTON_A, true)),
            std::vector<Key>{Down(kKeyEnter, kKeyPadA)});
  EXPECT_TRUE(Translate(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, false)).empty())
      << "the old one's late release holds nothing";

  // Past kMaxGamepads a controller is dropped, and the rest work on.
  Translate(PadDevice(SDL_CONTROLLERDEVICEREMOVED, again));
  // Both earlier controllers are gone by now, and the late release above must not have taken a
  // place, or the last one here would find none. All of them hold B, so Escape has kMaxGamepads
  // holders.
  for (SDL_JoystickID pad = 20; pad < 20 + kMaxGamepads; ++pad)
    EXPECT_EQ(Translate(PadButton(pad, SDL_CONTROLLER_BUTTON_B, true)).size(), 1u) << pad;
  EXPECT_TRUE(Translate(PadButton(99, SDL_CONTROLLER_BUTTON_B, true)).empty());
  for (SDL_JoystickID pad = 20; pad < 20 + kMaxGamepads - 1; ++pad)
    EXPECT_TRUE(Translate(PadDevice(SDL_CONTROLLERDEVICEREMOVED, pad)).empty()) << pad;
  // The last holder leaves, so Escape finally comes up, once for all of them.
  EXPECT_EQ(Translate(PadDevice(SDL_CONTROLLERDEVICEREMOVED, 20 + kMaxGamepads - 1)),
            std::vector<Key>{Up(kKeyEscape, kKeyPadB)});
  // The controller turned away before needs a fresh press, as its first one was not remembered.
  EXPECT_EQ(Translate(PadButton(99, SDL_CONTROLLER_BUTTON_B, true)).size(), 1u)
      << "a place is free again";
}

TEST_F(GamepadTranslation, LosingTheFocusForgetsWhatTheControllersHold) {
  Translate(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, true));
  Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, kFull));
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // Translating this event also clears the controllers' state, a side effect that the checks below
  // depend on.
  EXPECT_EQ(TranslateSdlEvent(focusLost).type, WindowEventType::FocusLost);

  EXPECT_EQ(Steer(1000).reports, 0);
  EXPECT_TRUE(Translate(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, false)).empty())
      << "the game let go of every key with the focus";
  EXPECT_EQ(Translate(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, true)),
            std::vector<Key>{Down(kKeyEnter, kKeyPadA)});
  // The same position as before the loss gives a new press, because the old one was forgotten.
  EXPECT_EQ(Translate(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, kFull)),
            std::vector<Key>{Down(kKeyRight, kKeyPadRight)})
      << "the stick counts again once it moves";
}

// SDL's virtual controller stands in for a real one: plugged in, pressed and
// pulled out while the event pump runs.
TEST(GamepadPump, AVirtualControllerIsOpenedPressedAndPulledOut) {
  CloseGamepads();
  if (!OpenGamepads()) GTEST_SKIP() << "no controller support: " << SDL_GetError();
  // Runs the pump until it is empty and keeps just the key events, since the tilted stick may also
  // produce mouse motion. The limit of 1000 stops the test from hanging if events never run out.
  auto drain = [] {
    std::vector<Key> keys;
    WindowEvent event;
    for (int i = 0; i < 1000 && PollWindowEvent(&event); ++i)
      if (event.type == WindowEventType::KeyDown || event.type == WindowEventType::KeyUp)
        keys.push_back({event.type, event.key, event.padCode});
    return keys;
  };
  EXPECT_TRUE(drain().empty()) << "no controller yet";

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                               SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device < 0) {
    // GTEST_SKIP leaves the test at once, so the closing has to come first.
    CloseGamepads();
    GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
  }
  EXPECT_TRUE(drain().empty()) << "plugged in: opened, nothing pressed";
  // SDL finds a joystick by instance id only once it is open, so a result here shows that the pump
  // opened it. The device index has to be turned into an instance id first.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr) << "the pump opened it";

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, kFullNegative);
  const std::vector<Key> pressed = drain();
  // Compared as sets, so the test doesn't depend on whether SDL reports the button or the axis
  // first.
  EXPECT_EQ(std::set<Key>(pressed.begin(), pressed.end()),
            (std::set<Key>{Down(kKeyEnter, kKeyPadA), Down(kKeyLeft, kKeyPadLeft)}));

  // Pulled out while A and the stick are still held, so the key-ups have to come without any
  // release by the player.
  SDL_JoystickDetachVirtual(device);
  const std::vector<Key> released = drain();
  EXPECT_EQ(std::set<Key>(released.begin(), released.end()),
            (std::set<Key>{Up(kKeyEnter, kKeyPadA), Up(kKeyLeft, kKeyPadLeft)}));
  // The sets above would hide a key released twice; the count doesn't.
  EXPECT_EQ(released.size(), 2u);
  CloseGamepads();
}

}  // namespace
