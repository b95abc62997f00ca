// Writes the fuzzers' starting corpus: small valid MS3D and BMP files in every
// form the readers accept, made with the same writers the unit tests use, and
// replay files of a game's first ball.
//
//   make_seeds <folder>   ->  <folder>/ms3d/*.ms3d, <folder>/bmp/*.bmp,
//                             <folder>/replay/*.qvr

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/menus/ball_select.h"
#include "game/replay/check_value.h"
#include "game/replay/game_fields.h"
#include "game/replay/replay_file.h"
#include "game/sim/random_draw.h"
#include "tests/support/asset_fixtures.h"
#include "tests/support/fresh_game.h"

namespace {

void WriteMs3dSeeds(const std::filesystem::path& folder) {
  Ms3dFixture square;
  square.AddSquare(0, 0, 1, 1, 0);
  square.materials.resize(1);
  square.materials[0].texture = "wood.bmp";
  WriteFile(folder / "square.ms3d", square.Bytes());

  // Copied once square is complete, so it keeps that square and its wood.bmp material; the changes
  // here don't touch the file already written.
  Ms3dFixture two = square;
  two.version = 3;
  two.AddSquare(1, 0, 2, 1, 255);
  two.materials.push_back({});
  two.AddSquare(0, 1, 1, 2, 1);
  WriteFile(folder / "three_groups.ms3d", two.Bytes());

  // Nothing is added, so the fuzzer also starts from a model without squares or materials.
  Ms3dFixture empty;
  WriteFile(folder / "empty.ms3d", empty.Bytes());
}

void WriteBmpSeeds(const std::filesystem::path& folder) {
  const BmpPicture picture = SixColourPicture();
  struct Seed {
    const char* name;
    int header, bits;
    BmpFormat::Compression compression;
    bool fileHeader, topDown;
  };
  // One picture in ten forms, so the seeds differ in layout and not in content. bare8 and plain32
  // leave out the file header; top16 and plain32 store the rows top down.
  const Seed seeds[] = {
      {"info24", 40, 24, BmpFormat::Rgb, true, false},
      {"core24", 12, 24, BmpFormat::Rgb, true, false},
      {"bare8", 40, 8, BmpFormat::Rgb, false, false},
      {"core4", 12, 4, BmpFormat::Rgb, true, false},
      {"rle8", 40, 8, BmpFormat::Rle8, true, false},
      {"rle4", 40, 4, BmpFormat::Rle4, true, false},
      {"bits16", 40, 16, BmpFormat::BitFields, true, false},
      {"top16", 40, 16, BmpFormat::Rgb, true, true},
      {"bits32", 40, 32, BmpFormat::BitFields, true, false},
      {"plain32", 40, 32, BmpFormat::Rgb, false, true},
  };
  for (const Seed& s : seeds) {
    BmpFormat format;
    format.headerSize = s.header;
    format.bitCount = s.bits;
    format.compression = s.compression;
    format.fileHeader = s.fileHeader;
    format.topDown = s.topDown;
    // Red, green and blue of a 32-bit pixel. The 16-bit seeds keep the masks BmpFormat starts
    // with.
    if (s.bits == 32) format.masks[0] = 0xFF0000, format.masks[1] = 0xFF00, format.masks[2] = 0xFF;
    WriteFile(folder / (std::string(s.name) + ".bmp"), WriteBmp(picture, format));
  }
  // One bit a pixel allows two colours, so the six-colour picture can't serve. Nine pixels need a
  // second byte in each row, and as 9 is odd the second row starts with the other colour: pixel 0
  // is (0, 0, 9), pixel 9 is (255, 0, 9).
  BmpPicture twoColours{9, 2, {}};
  for (int i = 0; i < 18; ++i) twoColours.rgb.insert(twoColours.rgb.end(), {uint8_t(i % 2 * 255), 0, 9});
  BmpFormat oneBit;
  oneBit.bitCount = 1;
  WriteFile(folder / "one_bit.bmp", WriteBmp(twoColours, oneBit));
}

TickInput Keys(std::initializer_list<int> keys) {
  TickInput input;
  for (int key : keys) input.keys[key / 8] |= static_cast<uint8_t>(1u << (key % 8));
  return input;
}

// The start of a game on a dry lane (a few hundred bytes packed, where the
// oil of a real run packs to 90 KB), and the input of its first ball: walk to
// the rack, back to the middle, the four confirms, the roll; one seed as is,
// one with the mouse, clicks and slow motion in it.
void WriteReplaySeeds(const std::filesystem::path& folder) {
  ResetToFreshGame(99);
  for (float& oil : game.laneOil) oil = 0;
  StartNewGame();
  Replay replay;
  replay.gameVersion = kGameVersion;
  replay.checkValue = SimulationCheckValue();
  replay.startRandom = GameRandomState();
  replay.start = std::make_unique<GameState>();
  CopyGameFields(game, *replay.start);
  TickInput moved;
  moved.mouseX = 40;
  moved.clicks = kLeftClick;
  moved.lastKeyCode = 'Q';
  const std::vector<std::vector<InputRun>> logs = {
      {{TickInput{}, 900}, {Keys({39}), 900}, {Keys({37}), 840}, {Keys({13}), 2}, {TickInput{}, 500},
       {Keys({13}), 2}, {TickInput{}, 600}, {Keys({13}), 2}, {TickInput{}, 450}, {Keys({13}), 2},
       {TickInput{}, 800}},
      {{moved, 3}, {Keys({39, 81}), 900}, {Keys({37}), 700}, {moved, 1}, {TickInput{}, 500},
       {Keys({13, '5'}), 2}, {TickInput{}, 600}, {Keys({13}), 2}, {TickInput{}, 450}, {Keys({13}), 2},
       {Keys({'2'}), 300}, {Keys({'0', 27}), 20}},
  };
  int n = 0;
  for (const std::vector<InputRun>& log : logs) {
    replay.log = log;
    replay.ticks = 0;
    for (const InputRun& run : log) replay.ticks += run.ticks;
    WriteFile(folder / ("first_ball_" + std::to_string(++n) + ".qvr"), EncodeReplayFile(replay));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  WriteMs3dSeeds(folder / "ms3d");
  WriteBmpSeeds(folder / "bmp");
  WriteReplaySeeds(folder / "replay");
  return 0;
}
