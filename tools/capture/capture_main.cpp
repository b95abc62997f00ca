// quorvex-capture: runs the game headless from a script of timed input and
// writes pictures and state dumps. See docs/capture.md.
//
//   quorvex-capture [--size WxH] [--seed N] [--out DIR] [--literal] SCRIPT
//   quorvex-capture [--size WxH] [--out DIR] [--literal] --replay FILE [--every N]
//
// SCRIPT "-" reads the script from standard input. Run from the build folder.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/assets/model.h"
#include "game/render/oil_map.h"
#include "tools/capture/capture_script.h"
#include "tools/capture/headless_game.h"
#include "tools/capture/replay_capture.h"

namespace {

// Returns 2, so that a wrong command line can be told from a failed run, which exits with 1.
int Usage() {
  std::fprintf(stderr,
               "usage: quorvex-capture [--size WxH] [--seed N] [--out DIR] [--literal] SCRIPT|-\n"
               "       quorvex-capture [--size WxH] [--out DIR] [--literal] --replay FILE [--every N]\n");
  return 2;
}

// A whole number of ticks from 1 to 10^9, nothing else.
bool ParseEvery(const std::string& text, long& every) {
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an older error would otherwise reject a
  // good number.
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Empty text needs its own test: strtol stops at once on the terminator, which looks like a
  // number read to its end. `every` is written only once all the tests pass.
  if (text.empty() || *end != '\0' || errno != 0 || value < 1 || value > 1000000000) return false;
  every = value;
  return true;
}

bool ParseSize(const std::string& text, HeadlessGameOptions& options) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  // The fourth conversion is there to catch trailing text: "640x480" fills three fields,
  // "640x480p" fills four and is refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x') return false;
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
  options.width = w;
  options.height = h;
  return true;
}

bool ReadScript(const std::string& name, std::string& text) {
  std::ostringstream buffer;
  if (name == "-") {
    // Empty input leaves the buffer empty and still counts as read, giving a script with no
    // commands.
    buffer << std::cin.rdbuf();
  } else {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    buffer << in.rdbuf();
  }
  text = buffer.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  HeadlessGameOptions options;
  std::string outputDir = ".";
  std::string scriptName;
  std::string replayName;
  long every = 1000;
  bool everyGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches none of its branches and ends in Usage,
    // because the script branch takes no name starting with "-" except "-" itself.
    const bool hasValue = i + 1 < argc;
    if (arg == "--size" && hasValue) {
      if (!ParseSize(argv[++i], options)) return Usage();
    } else if (arg == "--seed" && hasValue) {
      options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--out" && hasValue) {
      outputDir = argv[++i];
    } else if (arg == "--replay" && hasValue && replayName.empty()) {
      // A second --replay fails the condition above and ends in Usage.
      replayName = argv[++i];
    } else if (arg == "--every" && hasValue) {
      if (!ParseEvery(argv[++i], every)) return Usage();
      // Remembered separately because `every` has a default; it lets the script mode refuse
      // --every, which only a replay uses.
      everyGiven = true;
    } else if (arg == "--literal") {
      // The whole command line is read before the game starts, so both paths are set by then
      // wherever --literal stands.
      SetModelDrawPath(ModelDrawPath::Literal);
      SetOilMapPath(OilMapPath::Literal);
    } else if (scriptName.empty() && (arg == "-" || arg[0] != '-')) {
      scriptName = arg;
    } else {
      return Usage();
    }
  }
  if (!replayName.empty()) {
    // A replay and a script exclude each other.
    if (!scriptName.empty()) return Usage();
    std::string error;
    std::unique_ptr<HeadlessGl> gl = StartHeadlessGame(options, &error);
    if (!gl) {
      std::fprintf(stderr, "quorvex-capture: %s\n", error.c_str());
      return 1;
    }
    if (!CaptureReplay(*gl, replayName, every, outputDir, std::cout, &error)) {
      std::fprintf(stderr, "quorvex-capture: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (scriptName.empty() || everyGiven) return Usage();

  std::string text, error;
  if (!ReadScript(scriptName, text)) {
    std::fprintf(stderr, "quorvex-capture: cannot read %s\n", scriptName.c_str());
    return 1;
  }
  std::vector<ScriptCommand> commands;
  // Parsing comes before the game is started, so a malformed script fails without that work.
  if (!ParseCaptureScript(text, commands, &error)) {
    std::fprintf(stderr, "quorvex-capture: %s: %s\n", scriptName.c_str(), error.c_str());
    return 1;
  }
  std::unique_ptr<HeadlessGl> gl = StartHeadlessGame(options, &error);
  if (!gl) {
    std::fprintf(stderr, "quorvex-capture: %s\n", error.c_str());
    return 1;
  }
  // The runner draws through *gl, so `gl` must outlive it; being declared first, it is destroyed
  // last.
  CaptureRunner runner(*gl, std::cout, outputDir);
  // A script ended by quit or quit-if also returns true here, so the program exits with 0.
  if (!runner.Run(commands, &error)) {
    std::fprintf(stderr, "quorvex-capture: %s: %s\n", scriptName.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
