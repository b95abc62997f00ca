// config: picks the game's display mode and sound and writes "Torvik.cfg" in
// the game's folder: the current one when it holds data/, else the folder of
// the program, the same rule the game follows to find the file.
#include <cstdio>

#include "config/config_app.h"
#include "platform/program_folder.h"

namespace {

ConfigApp theApp;

}  // namespace

int main() {
  if (!ChangeToProgramFolderIfNoData())
    std::fprintf(stderr, "config: no data/ folder here or beside the program.\n");
  return RunDialogApplication(theApp);
}
