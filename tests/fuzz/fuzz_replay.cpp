// libFuzzer target: any bytes given to the replay reader give a clean refusal,
// or a replay whose game plays again (a short one, all the way) without a
// fault, however hostile its start and its input.
//
// Most of a file is zlib-packed, where a byte flipped blind only breaks the
// stream; the mutator below unpacks a well-formed file, changes its header,
// its snapshot or its input log as they are, and packs it again, so the
// reader's checks behind the packing and the simulation on a strange start
// are reached as often as the packing's own refusals.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "game/replay/check_value.h"
#include "game/replay/replay_file.h"
#include "game/replay/resimulation.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// Longer games are checked for a clean read only, to keep the runs quick.
constexpr uint64_t kTicksPlayed = 6000;

uint32_t Read32(const uint8_t* bytes, size_t at) {
  uint32_t value;
  std::memcpy(&value, bytes + at, 4);
  return value;
}

void Write32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  std::memcpy(bytes.data() + at, &value, 4);
}

bool Unpack(const uint8_t* packed, size_t size, size_t unpacked, std::vector<uint8_t>& out) {
  if (unpacked > (4u << 20)) return false;
  out.resize(unpacked);
  uLongf length = static_cast<uLongf>(unpacked);
  if (uncompress(out.data(), &length, packed, static_cast<uLong>(size)) != Z_OK) return false;
  out.resize(length);
  return true;
}

std::vector<uint8_t> Pack(const std::vector<uint8_t>& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 1) != Z_OK) return {};
  out.resize(size);
  return out;
}

// A file's header and its two parts unpacked; false for anything else.
struct Parts {
  std::vector<uint8_t> header, snapshot, log;
};

bool Split(const uint8_t* data, size_t size, Parts& parts) {
  if (size < kReplayHeaderSize || std::memcmp(data, kReplayMagic, 4) != 0) return false;
  const uint64_t packedSnapshot = Read32(data, 68), packedLog = Read32(data, 76);
  if (kReplayHeaderSize + packedSnapshot + packedLog > size) return false;
  parts.header.assign(data, data + kReplayHeaderSize);
  return Unpack(data + kReplayHeaderSize, packedSnapshot, Read32(data, 64), parts.snapshot) &&
         Unpack(data + kReplayHeaderSize + packedSnapshot, packedLog, Read32(data, 72), parts.log);
}

// Mutates `part` in place as libFuzzer would, with room to grow a little.
void MutatePart(std::vector<uint8_t>& part) {
  const size_t size = part.size();
  part.resize(size + 64);
  part.resize(LLVMFuzzerMutate(part.data(), size, part.size()));
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  std::minstd_rand random(seed);
  Parts parts;
  if (random() % 4 != 0 && Split(data, size, parts)) {
    // The header's sizes follow the parts, except now and then, when they
    // are left to disagree.
    const bool keepSizes = random() % 8 == 0;
    switch (random() % 3) {
      case 0: {
        // The numbers only: magic and check value stay, or nothing gets past them.
        std::vector<uint8_t> numbers(parts.header.begin() + 32, parts.header.begin() + 64);
        MutatePart(numbers);
        numbers.resize(32);
        std::copy(numbers.begin(), numbers.end(), parts.header.begin() + 32);
        break;
      }
      case 1:
        MutatePart(parts.snapshot);
        break;
      default:
        MutatePart(parts.log);
        break;
    }
    const std::vector<uint8_t> snapshot = Pack(parts.snapshot), log = Pack(parts.log);
    std::vector<uint8_t> file = parts.header;
    if (!keepSizes) {
      Write32(file, 64, static_cast<uint32_t>(parts.snapshot.size()));
      Write32(file, 72, static_cast<uint32_t>(parts.log.size()));
    }
    Write32(file, 68, static_cast<uint32_t>(snapshot.size()));
    Write32(file, 76, static_cast<uint32_t>(log.size()));
    file.insert(file.end(), snapshot.begin(), snapshot.end());
    file.insert(file.end(), log.begin(), log.end());
    if (!snapshot.empty() && !log.empty() && file.size() <= maxSize) {
      std::memcpy(data, file.data(), file.size());
      return file.size();
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uint64_t checkValue = SimulationCheckValue();
  Replay replay;
  std::string why;
  if (!DecodeReplayFile(data, size, checkValue, &replay, &why)) {
    if (why.empty() || replay.start || why.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (!replay.start || replay.log.empty() || replay.ticks == 0) std::abort();
  if (replay.ticks <= kTicksPlayed) {
    const ReplayOutcome outcome = ResimulateReplay(replay);
    if (!outcome.sound && outcome.refusal.empty()) std::abort();
  }
  return 0;
}
