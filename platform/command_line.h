// A program's arguments as UTF-8. Windows hands main() its arguments in the
// local code page, which cannot hold every folder name; these come from the
// wide command line there. Also makes the console take UTF-8 output.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> Utf8Arguments(int argc, char** argv);
