/*
 * Turns script text into timed commands and plays them against the headless game.
 * ParseCaptureScript checks times, verbs, argument counts and key names before anything runs;
 * state names, comparisons and numbers are checked only when their command is reached. Run
 * advances the clock to each command's time through TickOnce, then Execute hands the command to
 * its handler. Key presses queue their release in releases_, which TickOnce works off as time
 * passes. Handlers that touch the shared game state directly hold gameMutex while they do, and the
 * first failure ends the run with its line and tick.
 */
#include "tools/capture/capture_script.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <sstream>

#include "game/render/frame.h"
#include "game/shell/state/game_state.h"
#include "tools/capture/headless_game.h"
#include "tools/capture/key_names.h"
#include "tools/capture/state_fields.h"

namespace {

constexpr long kDefaultPressTicks = 30;
constexpr long kDefaultWaitCap = 200000;

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    // Only a "#" at the start of a word opens a comment; one inside a word, as in "a#b", is kept.
    if (word[0] == '#') break;
    words.push_back(word);
  }
  return words;
}

bool ParseCount(const std::string& text, long& value) {
  // from_chars takes no leading space or plus sign and reports overflow. Comparing `rest` with the
  // end refuses "30x", and the last test refuses "-5".
  auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && rest == text.data() + text.size() && value >= 0;
}

struct VerbShape {
  const char* verb;
  size_t minArgs;
  size_t maxArgs;
};

// Counts leave out the verb itself. A new verb needs a row here and a branch in Execute, which
// would otherwise accept it and do nothing. The range for wait-until lets four arguments through;
// WaitUntil refuses them.
constexpr VerbShape kVerbs[] = {
    {"down", 1, 1},   {"up", 1, 1},       {"press", 1, 2}, {"mouse", 2, 2},
    {"click", 0, 0},  {"rclick", 0, 0},   {"render", 1, 1}, {"dump", 1, 64},
    {"set", 2, 2},    {"wait-until", 3, 5}, {"tick", 0, 0},  {"quit", 0, 0},
    {"quit-if", 3, 3},
};

bool CheckShape(const ScriptCommand& command, std::string* reason) {
  for (const VerbShape& shape : kVerbs) {
    if (command.verb != shape.verb) continue;
    if (command.args.size() < shape.minArgs || command.args.size() > shape.maxArgs) {
      *reason = "wrong number of arguments for " + command.verb;
      return false;
    }
    return true;
  }
  *reason = "unknown command '" + command.verb + "'";
  return false;
}

bool ParseLine(const std::vector<std::string>& words, ScriptCommand& command,
               std::string* reason) {
  // The caller skips empty lines, so there is a first word. "+30" becomes relative with a count of
  // 30, while a lone "+" leaves an empty text that ParseCount refuses.
  std::string when = words[0];
  command.relative = when[0] == '+';
  if (command.relative) when.erase(0, 1);
  if (!ParseCount(when, command.when)) {
    *reason = "expected a tick (N or +N), got '" + words[0] + "'";
    return false;
  }
  if (words.size() < 2) {
    *reason = "missing command";
    return false;
  }
  command.verb = words[1];
  // Needs the size check above: with fewer than two words, begin() + 2 would pass the end.
  command.args.assign(words.begin() + 2, words.end());
  if (!CheckShape(command, reason)) return false;
  if (command.verb == "down" || command.verb == "up" || command.verb == "press") {
    // Code 0 stands for an unknown name. Key relies on this check and uses the code as an index
    // without testing it again.
    if (KeyCodeByName(command.args[0]) == 0) {
      *reason = "unknown key '" + command.args[0] + "'";
      return false;
    }
  }
  return true;
}

// `known` tells a comparison that is false from an operator that does not exist; both return
// false.
bool Compare(double a, const std::string& op, double b, bool* known) {
  *known = true;
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  *known = false;
  return false;
}

bool ParseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // As strtod stops at once on empty text, only the first test refuses it.
  return !text.empty() && *end == '\0';
}

}  // namespace

bool ParseCaptureScript(const std::string& text, std::vector<ScriptCommand>& commands,
                        std::string* error) {
  commands.clear();
  std::istringstream in(text);
  std::string line;
  // The number goes up for blank and comment lines too, so errors name the line as an editor shows
  // it.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    ScriptCommand command;
    command.line = number;
    std::string reason;
    if (!ParseLine(words, command, &reason)) {
      *error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
    commands.push_back(std::move(command));
  }
  return true;
}

CaptureRunner::CaptureRunner(HeadlessGl& gl, std::ostream& out, std::string outputDir)
    : gl_(gl), out_(out), outputDir_(std::move(outputDir)) {}

// A press held for N ticks is down for exactly the N ticks after it.
void CaptureRunner::ApplyDueReleases() {
  // The index moves on only when nothing was erased, since erasing brings the next entry into the
  // same place.
  for (size_t i = 0; i < releases_.size();) {
    if (releases_[i].tick <= tick_) {
      // gameMutex is not recursive, so nobody may call this, or TickOnce, while holding it.
      std::lock_guard<std::mutex> lock(gameMutex);
      game.keyDown[releases_[i].code] = 0;
      releases_.erase(releases_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

// One millisecond of script time, as the timer runs it: with Space held on a
// ball let go, several ticks.
void CaptureRunner::TickOnce() {
  ApplyDueReleases();
  // The two counters differ: tick_ grows by one per script millisecond, gameTicks_ by however many
  // ticks the timer reports for it.
  gameTicks_ += RunTimerMillisecond();
  ++tick_;
  // Letting go after the count has moved means a command at the release tick already sees the key
  // up: pressed at tick 100 for 30, it is up for a command at 130.
  ApplyDueReleases();
}

// A target already passed runs no ticks, so an absolute time overtaken by a long wait-until is
// carried out at once.
void CaptureRunner::AdvanceTo(long target) {
  while (tick_ < target) TickOnce();
}

bool CaptureRunner::Run(const std::vector<ScriptCommand>& commands, std::string* error) {
  for (const ScriptCommand& command : commands) {
    if (stopped_) break;
    // A relative time counts from where the previous command left the clock, including the ticks a
    // wait-until used.
    AdvanceTo(command.relative ? tick_ + command.when : command.when);
    std::string reason;
    if (!Execute(command, &reason)) {
      *error = "line " + std::to_string(command.line) + " (tick " + std::to_string(tick_) +
               "): " + reason;
      return false;
    }
  }
  return true;
}

bool CaptureRunner::Execute(const ScriptCommand& command, std::string* error) {
  const std::string& verb = command.verb;
  if (verb == "down" || verb == "up" || verb == "press") return Key(command, error);
  if (verb == "render") return Render(command, error);
  if (verb == "dump") return Dump(command, error);
  if (verb == "set") return Set(command, error);
  if (verb == "wait-until") return WaitUntil(command, error);
  if (verb == "quit-if") return QuitIf(command, error);
  // Nothing to do here: Run has already advanced the clock, so "+500 tick" just lets time pass.
  if (verb == "tick") return true;
  if (verb == "quit") {
    stopped_ = true;
    return true;
  }
  // Taken only now because the handlers above lock the mutex themselves; holding it earlier would
  // lock it twice.
  std::lock_guard<std::mutex> lock(gameMutex);
  if (verb == "mouse") {
    // Added rather than assigned, so several moves before the next tick add up.
    game.pendingMouseX += std::atoi(command.args[0].c_str());
    game.pendingMouseY += std::atoi(command.args[1].c_str());
  } else if (verb == "click") {
    game.leftButtonClicked = 1;
  } else if (verb == "rclick") {
    game.rightButtonClicked = 1;
  }
  return true;
}

bool CaptureRunner::Key(const ScriptCommand& command, std::string* error) {
  const int code = KeyCodeByName(command.args[0]);
  long hold = kDefaultPressTicks;
  if (command.args.size() > 1 && (!ParseCount(command.args[1], hold) || hold == 0)) {
    *error = "press needs a hold of at least 1 tick";
    return false;
  }
  std::lock_guard<std::mutex> lock(gameMutex);
  if (command.verb == "up") {
    game.keyDown[code] = 0;
    return true;
  }
  game.keyDown[code] = 1;
  game.lastKeyCode = static_cast<uint8_t>(code);
  // Only a press queues its release; a key put down with "down" stays down until an "up" or a
  // queued release of the same key.
  if (command.verb == "press") releases_.push_back({tick_ + hold, code});
  return true;
}

bool CaptureRunner::Render(const ScriptCommand& command, std::string* error) {
  std::filesystem::path path(command.args[0]);
  if (path.is_relative()) path = std::filesystem::path(outputDir_) / path;
  std::error_code ignored;
  // The error is dropped because a missing folder shows up as a failed write just below.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  DrawFrame();
  if (!gl_.WritePng(path.string())) {
    *error = "could not write " + path.string();
    return false;
  }
  out_ << "tick " << tick_ << " render " << path.string() << "\n";
  return true;
}

bool CaptureRunner::Dump(const ScriptCommand& command, std::string* error) {
  std::lock_guard<std::mutex> lock(gameMutex);
  // The line is built in full before it is written, so an unknown name prints nothing of the dump.
  std::string line = "tick " + std::to_string(tick_);
  for (const std::string& name : command.args) {
    auto value = FormatStateValue(name);
    if (!value) {
      *error = "unknown value '" + name + "'";
      return false;
    }
    line += " " + name + "=" + *value;
  }
  out_ << line << "\n";
  return true;
}

bool CaptureRunner::Set(const ScriptCommand& command, std::string* error) {
  std::lock_guard<std::mutex> lock(gameMutex);
  if (!WriteStateValue(command.args[0], command.args[1])) {
    *error = "cannot set '" + command.args[0] + "' to '" + command.args[1] + "'";
    return false;
  }
  return true;
}

namespace {

// Whether the state value NAME stands in relation OP to `target`; false,
// with the reason, for an unknown name or comparison.
bool ConditionHolds(const std::string& name, const std::string& op, double target, bool* holds,
                    std::string* error) {
  std::optional<double> value;
  {
    // Held for the read alone, in its own block: WaitUntil goes on to TickOnce, which may need the
    // same mutex.
    std::lock_guard<std::mutex> lock(gameMutex);
    value = ReadStateNumber(name);
  }
  if (!value) {
    *error = "unknown value '" + name + "'";
    return false;
  }
  bool known = false;
  *holds = Compare(*value, op, target, &known);
  if (!known) {
    *error = "unknown comparison '" + op + "'";
    return false;
  }
  return true;
}

}  // namespace

// quit-if NAME OP VALUE: ends the script here when the condition holds.
bool CaptureRunner::QuitIf(const ScriptCommand& command, std::string* error) {
  const std::vector<std::string>& a = command.args;
  double target = 0;
  if (!ParseNumber(a[2], target)) {
    *error = "expected: quit-if NAME OP NUMBER";
    return false;
  }
  bool holds = false;
  if (!ConditionHolds(a[0], a[1], target, &holds, error)) return false;
  // Not an error: Run sees the flag before the next command, advances no further and returns true.
  if (holds) stopped_ = true;
  return true;
}

// wait-until NAME OP VALUE [max N]: ticks until the condition holds.
bool CaptureRunner::WaitUntil(const ScriptCommand& command, std::string* error) {
  const std::vector<std::string>& a = command.args;
  double target = 0;
  long cap = kDefaultWaitCap;
  // The cap is parsed only after "max" has matched, so the short form keeps the default.
  const bool capped = a.size() == 5 && a[3] == "max" && ParseCount(a[4], cap);
  if (!ParseNumber(a[2], target) || (a.size() != 3 && !capped)) {
    *error = "expected: wait-until NAME OP NUMBER [max TICKS]";
    return false;
  }
  // The condition is tested before the first tick, so one that already holds costs no time. With
  // "max 5" it is tested up to six times with five ticks between, and "max 0" tests it once.
  for (long waited = 0;; ++waited) {
    bool holds = false;
    if (!ConditionHolds(a[0], a[1], target, &holds, error)) return false;
    if (holds) return true;
    if (waited >= cap) {
      *error = "wait-until " + a[0] + " " + a[1] + " " + a[2] + " not met after " +
               std::to_string(cap) + " ticks";
      return false;
    }
    TickOnce();
  }
}
