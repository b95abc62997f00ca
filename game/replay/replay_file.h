// The replay file (".qvr"): a whole game as its start and its input, so it
// can be played again and its score proven by re-running it. Pure: bytes in,
// bytes out; reading and writing files is replay_files.h.
//
// Layout, every number little-endian:
//
//   offset  size  field
//        0     4  magic "QVRP"
//        4     2  format version, 1
//        6     2  header size, 80
//        8    16  the game's version that wrote it, NUL-padded
//       24     8  the simulation's check value (check_value.h): another
//                 build's simulation may play the input differently, so a
//                 file with another value is refused, never played wrongly
//       32     4  the random generator's state at the start
//       36     4  ticks in the input log
//       40     4  runs in the input log
//       44     2  the score the game ended with, as recorded
//       46     2  bowlers: 0 for a game of one, else 2 to kMaxBowlers
//                 (then the snapshot carries the company's fields too)
//       48     8  digest of the game fields after the last tick (HashGameFields)
//       56     8  when it was recorded, seconds since 1970 (UTC)
//       64     4  start snapshot: unpacked size (GameFieldBytes of this build)
//       68     4  start snapshot: packed size
//       72     4  input log: unpacked size (runs x 46)
//       76     4  input log: packed size
//       80        the snapshot, zlib-packed: the game fields as EncodeGameFields
//                 writes them, taken at the end of the tick that started the game
//       ...       the input log, zlib-packed: per run the tick count (4), the
//                 clicks (1), the last key code (1), the mouse motion x and y
//                 (4 each) and the key bits (32)
//                 and the file ends there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/replay/input_log.h"
#include "game/shell/state/game_state.h"

inline constexpr char kReplayMagic[4] = {'Q', 'V', 'R', 'P'};
inline constexpr uint16_t kReplayFormatVersion = 1;
inline constexpr size_t kReplayHeaderSize = 80;
inline constexpr size_t kReplayRunSize = 46;
// The most a replay may hold, so a small file can ask neither for gigabytes
// nor for hours of re-playing: a game of a million changes of input, two
// hours of play. The game records no longer game.
inline constexpr size_t kMaxReplayLogRuns = 1u << 20;
inline constexpr uint64_t kMaxReplayTicks = 2 * 60 * 60 * 1000;
// A file larger than this is not read at all.
inline constexpr size_t kMaxReplayFileSize = 64u << 20;

// The game's version, as the build names it.
extern const char* const kGameVersion;

struct Replay {
  std::string gameVersion;
  uint64_t checkValue = 0;
  uint32_t startRandom = 0;
  uint64_t ticks = 0;
  int16_t score = 0;
  uint64_t finalHash = 0;
  int64_t recordedAt = 0;
  std::unique_ptr<GameState> start;  // its game fields; the rest is whatever GameState{} holds
  std::vector<InputRun> log;
};

std::vector<uint8_t> EncodeReplayFile(const Replay& replay);

// Accepts only a whole, undamaged file of this format version made by a build
// whose simulation check value is `checkValue`. Otherwise false, with one
// line in *why saying what is wrong ("truncated at byte 60", "made by a build
// whose simulation differs from this one's (Quorvex 1.0.0)", ...), and *out
// untouched.
bool DecodeReplayFile(const uint8_t* bytes, size_t size, uint64_t checkValue, Replay* out,
                      std::string* why);
