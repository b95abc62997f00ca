// config: picks the game's display mode and sound and writes "Torvik.cfg" in
// the game's folder: the current one when it holds data/, else the folder of
// the program, the same rule the game follows to find the file; and when no
// file can be made there, in the player's own folder, as the game reads it
// (platform/save_folder.h).
#include <cstdio>

#include "config/config_app.h"
#include "platform/program_folder.h"
#include "platform/save_folder.h"

namespace {

ConfigApp theApp;

}  // namespace

int main() {
  if (!ChangeToProgramFolderIfNoData())
    std::fprintf(stderr, "config: no data/ folder here or beside the program.\n");
  SetSaveFolder(ChooseSaveFolder());
  return RunDialogApplication(theApp);
}
