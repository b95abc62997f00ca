// Capture scripts: timed input, pictures and state dumps for a headless game.
// The format is described in docs/capture.md.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/headless/headless_gl.h"

struct ScriptCommand {
  int line = 0;
  bool relative = false;  // "+N": N ticks after the previous command
  long when = 0;
  std::string verb;
  std::vector<std::string> args;
};

// Parses the whole script; on the first bad line returns false with
// "line N: reason" in `error`.
bool ParseCaptureScript(const std::string& text, std::vector<ScriptCommand>& commands,
                        std::string* error);

class CaptureRunner {
 public:
  // Pictures go to outputDir (relative render paths only); dumps to `out`.
  CaptureRunner(HeadlessGl& gl, std::ostream& out, std::string outputDir = ".");

  // Runs the commands in order, ticking the game between them. False, with
  // the reason in `error`, on a command that fails (unknown name, a picture
  // that cannot be written, a wait-until that runs out of ticks).
  bool Run(const std::vector<ScriptCommand>& commands, std::string* error);

  // Milliseconds of script time run so far: one tick each, several while
  // fast-forward applies (gameTicks counts those).
  long tick() const { return tick_; }
  long gameTicks() const { return gameTicks_; }

 private:
  struct Release {
    long tick;
    int code;
  };

  void AdvanceTo(long target);
  void ApplyDueReleases();
  void TickOnce();
  bool Execute(const ScriptCommand& command, std::string* error);
  bool Key(const ScriptCommand& command, std::string* error);
  bool Render(const ScriptCommand& command, std::string* error);
  bool Dump(const ScriptCommand& command, std::string* error);
  bool Set(const ScriptCommand& command, std::string* error);
  bool WaitUntil(const ScriptCommand& command, std::string* error);
  bool QuitIf(const ScriptCommand& command, std::string* error);

  HeadlessGl& gl_;
  std::ostream& out_;
  std::string outputDir_;
  long tick_ = 0;
  long gameTicks_ = 0;
  bool stopped_ = false;
  std::vector<Release> releases_;
};
