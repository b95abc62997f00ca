// assetgen DATA_DIR: writes every model, texture and sound the game reads into
// DATA_DIR (and DATA_DIR/sounds), and the game's face, narrowed from the
// system face named at build time (--font FILE overrides it). The same bytes
// on every run: no clock, no random device, fixed seeds and ordered
// containers only.
// With --list it prints the written files, one a line, relative to DATA_DIR.
// assetgen --sound-report DATA_DIR writes nothing: it prints the figures of
// every cue in DATA_DIR/sounds (see sound_report.h).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "output.h"
#include "sound_report.h"

int main(int argc, char** argv) {
  bool list = false, soundReport = false;
  const char* dir = nullptr;
  const char* font = QUORVEX_FONT_SOURCE;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0)
      list = true;
    else if (std::strcmp(argv[i], "--sound-report") == 0)
      soundReport = true;
    else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc)
      font = argv[++i];
    else
      dir = argv[i];
  }
  if (!dir) {
    std::fprintf(stderr,
                 "usage: assetgen [--list] [--font FILE] DATA_DIR\n"
                 "       assetgen --sound-report DATA_DIR\n");
    return 2;
  }
  if (soundReport) return PrintSoundReport(dir, stdout) ? 0 : 1;
  Output out;
  out.dataDir = dir;
  std::error_code error;
  std::filesystem::create_directories(out.dataDir + "/sounds", error);

  MakeLaneTextures(out);
  MakeHallTextures(out);
  MakeObjectTextures(out);
  MakeMenuTextures(out);
  MakeLaneModels(out);
  MakeHallModels(out);
  MakePinModels(out);
  MakeBallModels(out);
  MakeMachineModels(out);
  MakeArmModels(out);
  MakeAimModels(out);
  MakeMenuModels(out);
  MakeSounds(out);
  MakeFont(out, font);

  if (list)
    for (const std::string& f : out.files) std::printf("%s\n", f.c_str());
  if (!out.ok) {
    std::fprintf(stderr, "assetgen: some files could not be written\n");
    return 1;
  }
  return 0;
}
