// Runs the real quorvex-check on generated game folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "game/assets/asset_catalogue.h"
#include "game/assets/outline_text.h"
#include "game/assets/textures.h"
#include "game/sim/sound_cue.h"
#include "tests/support/asset_fixtures.h"

namespace {

// Lays out a game folder of small generated files, applies one case's damage, runs the checker
// program there and looks for the report line that explains the result. Square supplies the model
// written under every catalogue name, WriteGoodFolder writes by relative paths, and RunCheck
// starts the program in the current directory, so both tests create a TempFolder first. The table
// test takes a new folder for each case, while the second test checks the load lines reported for
// an undamaged one.
Ms3dFixture Square() {
  Ms3dFixture fixture;
  fixture.AddSquare(0, 0, 1, 1, 0);
  fixture.materials.resize(1);
  fixture.materials[0].texture = "own.bmp";
  return fixture;
}

// Meant to run once per folder: copy_file without options throws when the font is already there.
void WriteGoodFolder() {
  for (const std::string& file : CatalogueModelFiles()) WriteFile(file, Square().Bytes());
  const std::vector<uint8_t> picture = WriteBmp(SixColourPicture(), BmpFormat{});
  // The ball pictures are named by hand because the loop below skips ballProbe rows. Writing just
  // two makes the probe end at ball0002.bmp.
  std::vector<std::string> textures = {"data/own.bmp", "data/ball0000.bmp", "data/ball0001.bmp"};
  for (int r = 0; r < kCatalogueRowCount; ++r)
    for (int i = 0; i < kCatalogue[r].count && !kCatalogue[r].ballProbe; ++i)
      if (!CatalogueTexture(kCatalogue[r], i).empty())
        textures.push_back("data/" + CatalogueTexture(kCatalogue[r], i));
  for (const char* file : kTextTextureFiles) textures.push_back(file);
  for (const std::string& file : textures) WriteFile(file, picture);
  // A bare RIFF header of 12 bytes. Its little-endian size counts what follows the size field,
  // here the 4 bytes of "WAVE".
  const std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (int cue = 0; cue < kCueCount; ++cue) WriteFile(CueFileName(static_cast<Cue>(cue)), wav);
  std::filesystem::copy_file(QUORVEX_GAME_FONT, outlineFontFile);
}

struct CheckRun {
  // Lies outside the 0 to 255 of a real exit status, so a pipe that did not open cannot match a
  // case.
  int status = -1;
  std::string output;
};

// Both output streams go into one pipe. If the time limit strikes, timeout exits with 124, which
// differs from the 0 and 1 the cases expect.
CheckRun RunCheck() {
  CheckRun run;
  // The timeout only keeps a check that waits on a FIFO from hanging the run.
  std::FILE* pipe = popen("timeout 60 " QUORVEX_CHECK_PROGRAM " 2>&1", "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t read;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
  // Closing waits for the command, so the pipe is drained first; closing early could end the
  // program in the middle of its report.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct Case {
  const char* name;
  std::function<void()> damage;
  int status;
  std::string line;  // a whole line of the report
};

void CutFile(const char* path, size_t size) {
  std::filesystem::resize_file(path, size);
}

// The real font's first bytes, so the file still looks like TrueType.
void GarbleFontAfterItsTag() {
  // The pattern wraps at 256: byte 4 is 4 * 131 + 7 = 531, stored as 19. The first four bytes are
  // then overwritten with the TrueType version tag.
  std::vector<uint8_t> bytes(60000);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + 7);
  bytes[0] = 0, bytes[1] = 1, bytes[2] = 0, bytes[3] = 0;
  WriteFile("data/Quorvex3.ttf", bytes);
}

const char* const kFontRefused =
    "  REFUSED  data/Quorvex3.ttf: not a usable TrueType face; the text is drawn in a system face";

TEST(QuorvexCheck, ExplainsEachUnusableFileInOneLine) {
  // Built once, ahead of the table, because a case captures it by reference and runs while this
  // local is still alive.
  const std::vector<uint8_t> header64 = WriteBmp(SixColourPicture(), [] {
    BmpFormat f;
    f.headerSize = 64;
    return f;
  }());
  // Status 1 goes with damage that prevents start-up: a bad model, no first ball or no text
  // texture. Damage the game can play around, such as a lost sound, font or picture, keeps status
  // 0.
  const Case cases[] = {
      {"everything usable", [] {}, 0, "The game would start; every file is usable."},
      {"missing model", [] { std::filesystem::remove("data/Lane.ms3d"); }, 1,
       "  missing  data/Lane.ms3d [laneModel]: start-up stops here"},
      {"truncated model", [] { CutFile("data/Ceiling.ms3d", 100); }, 1,
       "  REFUSED  data/Ceiling.ms3d [ceilingModel]: truncated at byte 100; start-up stops here"},
      {"not a model", [] { WriteFile("data/Sweeper.ms3d", {'h', 'e', 'l', 'l', 'o'}); }, 1,
       "  REFUSED  data/Sweeper.ms3d [sweeperModel]: not an MS3D file; start-up stops here"},
      {"version 5",
       [] {
         Ms3dFixture f = Square();
         f.version = 5;
         WriteFile("data/Oil3.ms3d", f.Bytes());
       },
       1, "  REFUSED  data/Oil3.ms3d [oilModels[3]]: unsupported version 5; start-up stops here"},
      {"vertex index",
       [] {
         // The square has 4 vertices, so valid indices are 0 to 3 and 9 points past them.
         Ms3dFixture f = Square();
         f.triangles[0].vertices[1] = 9;
         WriteFile("data/BallShine.ms3d", f.Bytes());
       },
       1, "  REFUSED  data/BallShine.ms3d [ballShineModel]: vertex index 9 out of range; start-up stops here"},
      {"no ball", [] { std::filesystem::remove("data/ball0000.bmp"); }, 1,
       "  0 balls found: data/ball0000.bmp is needed"},
      {"no text texture",
       [] {
         for (const char* f : {"data/shadow.bmp", "data/font0.bmp", "data/font1.bmp", "data/font2.bmp"})
           std::filesystem::remove(f);
       },
       1, "The game would refuse to start: no text texture is usable (the game window does not open)."},
      {"unknown bitmap header", [&] { WriteFile("data/options.bmp", header64); }, 0,
       "  REFUSED  data/options.bmp: unsupported bitmap header size 64 (the game shows \"Unknown DIB "
       "file format.\"); drawn untextured"},
      {"texture outside data",
       [] {
         Ms3dFixture f = Square();
         f.materials[0].texture = "../secret.bmp";
         WriteFile("data/Pin.ms3d", f.Bytes());
       },
       0, "  unsafe   ../secret.bmp: named by data/Pin.ms3d; leaves data/, drawn untextured"},
      {"texture named the MilkShape way",
       [] {
         // With the C++ escapes resolved the name is .\sub\pin.bmp. The report must show it as
         // data/sub/pin.bmp, without the leading dot and with forward slashes.
         Ms3dFixture f = Square();
         f.materials[0].texture = ".\\sub\\pin.bmp";
         WriteFile("data/Pin.ms3d", f.Bytes());
         WriteFile("data/sub/pin.bmp", WriteBmp(SixColourPicture(), BmpFormat{}));
       },
       0, "  ok       data/sub/pin.bmp: 5 x 3"},
      {"missing sound", [] { std::filesystem::remove("data/sounds/gutter.wav"); }, 0,
       "  missing  data/sounds/gutter.wav: stays silent"},
      {"font cut to 200 bytes", [] { CutFile("data/Quorvex3.ttf", 200); }, 0, kFontRefused},
      {"font cut in half",
       [] { CutFile("data/Quorvex3.ttf", std::filesystem::file_size("data/Quorvex3.ttf") / 2); }, 0,
       kFontRefused},
      {"font tag then garbage", GarbleFontAfterItsTag, 0, kFontRefused},
      {"font is a FIFO",
       [] {
         // mkfifo fails if the path exists, so the font is removed first. Opening a FIFO for
         // reading blocks while it has no writer, which is what the time limit in RunCheck guards
         // against.
         std::filesystem::remove("data/Quorvex3.ttf");
         mkfifo("data/Quorvex3.ttf", 0644);
       },
       0, kFontRefused},
      {"sound is a FIFO",
       [] {
         std::filesystem::remove("data/sounds/step.wav");
         mkfifo("data/sounds/step.wav", 0644);
       },
       0, "  REFUSED  data/sounds/step.wav: not a regular file, stays silent"},
      {"missing font", [] { std::filesystem::remove("data/Quorvex3.ttf"); }, 0,
       "  missing  data/Quorvex3.ttf: the text is drawn in a system face"},
  };
  for (const Case& c : cases) {
    // Scoped to one round, so damage does not carry over into the next case.
    TempFolder folder;
    WriteGoodFolder();
    c.damage();
    const CheckRun run = RunCheck();
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.output;
    // The newlines on both sides demand a whole line: extra text at either end of the expected
    // line makes the search fail.
    EXPECT_NE(run.output.find("\n" + c.line + "\n"), std::string::npos) << c.name << "\n" << run.output;
  }
}

TEST(QuorvexCheck, ReportsEveryModelLoadWithItsCounts) {
  TempFolder folder;
  WriteGoodFolder();
  const CheckRun run = RunCheck();
  EXPECT_NE(run.output.find("\n  ok       data/Pin.ms3d [pinModels[2], texture neonpin1.bmp]: 1 meshes, "
                            "1 materials, 2 triangles, 4 vertices; textures neonpin1.bmp\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("\n  absent   data/ball0002.bmp: the ball probe ends here\n"), std::string::npos);
  size_t loads = 0;
  // A bracket directly after the extension marks a load line. The search resumes one character
  // past each hit, so it moves on and ends at npos.
  for (size_t at = run.output.find(".ms3d ["); at != std::string::npos; at = run.output.find(".ms3d [", at + 1))
    ++loads;
  EXPECT_EQ(loads, 66u + 2u);  // every load of the list, two balls among them
}

}  // namespace
