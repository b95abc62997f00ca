/*
 * Copies argv as it stands, taking its bytes as UTF-8 already.
 */
#include "platform/command_line.h"

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}
