// quorvex-capture: runs the game headless from a script of timed input and
// writes pictures and state dumps. See docs/capture.md.
//
//   quorvex-capture [--size WxH] [--seed N] [--out DIR] [--literal] SCRIPT
//
// SCRIPT "-" reads the script from standard input. Run from the build folder.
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

namespace {

// Returns 2 for main to pass on, so a bad command line can be told from a failed run, which exits
// with 1.
int Usage() {
  std::fprintf(stderr, "usage: quorvex-capture [--size WxH] [--seed N] [--out DIR] [--literal] SCRIPT|-\n");
  return 2;
}

bool ParseSize(const std::string& text, HeadlessGameOptions& options) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  // The fourth conversion only succeeds when text follows the height, so exactly 3 means a full
  // match: "640x480" gives 3, "640x480p" gives 4 and "640" gives 1.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x') return false;
  // The options are written only after both dimensions pass, so a rejected size leaves them as
  // they were.
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
  options.width = w;
  options.height = h;
  return true;
}

bool ReadScript(const std::string& name, std::string& text) {
  std::ostringstream buffer;
  if (name == "-") {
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
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last without its value fails this test, matches no later branch because it
    // starts with '-', and ends in Usage.
    const bool hasValue = i + 1 < argc;
    if (arg == "--size" && hasValue) {
      if (!ParseSize(argv[++i], options)) return Usage();
    } else if (arg == "--seed" && hasValue) {
      options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--out" && hasValue) {
      outputDir = argv[++i];
    } else if (arg == "--literal") {
      // Both paths are switched while the arguments are read, so they are set before
      // StartHeadlessGame runs.
      SetModelDrawPath(ModelDrawPath::Literal);
      SetOilMapPath(OilMapPath::Literal);
    } else if (scriptName.empty() && (arg == "-" || arg[0] != '-')) {
      scriptName = arg;
    } else {
      return Usage();
    }
  }
  if (scriptName.empty()) return Usage();

  std::string text, error;
  if (!ReadScript(scriptName, text)) {
    std::fprintf(stderr, "quorvex-capture: cannot read %s\n", scriptName.c_str());
    return 1;
  }
  // The whole script is parsed before the game starts, so a malformed line costs no start-up and
  // leaves no pictures behind.
  std::vector<ScriptCommand> commands;
  if (!ParseCaptureScript(text, commands, &error)) {
    std::fprintf(stderr, "quorvex-capture: %s: %s\n", scriptName.c_str(), error.c_str());
    return 1;
  }
  std::unique_ptr<HeadlessGl> gl = StartHeadlessGame(options, &error);
  if (!gl) {
    std::fprintf(stderr, "quorvex-capture: %s\n", error.c_str());
    return 1;
  }
  // The runner keeps references to the context and the stream. gl is declared first and so
  // outlives it.
  CaptureRunner runner(*gl, std::cout, outputDir);
  if (!runner.Run(commands, &error)) {
    std::fprintf(stderr, "quorvex-capture: %s: %s\n", scriptName.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
