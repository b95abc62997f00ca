// config: picks the game's display mode and sound and writes "Torvik.cfg" in
// the current folder. Run it from the game's folder.
#include "config/config_app.h"

namespace {

ConfigApp theApp;

}  // namespace

int main() { return RunDialogApplication(theApp); }
