/*
 * Turns a Replay into the bytes of a file and back, with no disk access. Encoding lays out the
 * start snapshot and the input runs, packs each with zlib and puts a fixed header before them.
 * Decoding goes the other way in stages: header fields and sizes are judged first, then the two
 * blocks are unpacked, then their contents are checked. The first check that fails writes its
 * reason and ends the decoding, and the caller's Replay is assigned after the last one has passed.
 */
#include "game/replay/replay_file.h"

#include <zlib.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "game/replay/game_fields.h"

#ifndef QUORVEX_VERSION
#define QUORVEX_VERSION "unknown"
#endif

const char* const kGameVersion = QUORVEX_VERSION;

namespace {

// Includes the closing NUL, so 15 characters of text fit.
constexpr size_t kVersionField = 16;

void Put(std::vector<uint8_t>& out, size_t at, const void* value, size_t size) {
  std::memcpy(out.data() + at, value, size);
}

// The type of T decides how many bytes land in the file, which is why callers name it outright:
// kReplayHeaderSize is a size_t and would otherwise spill over the fields after its two bytes.
template <typename T>
void PutNumber(std::vector<uint8_t>& out, size_t at, T value) {
  Put(out, at, &value, sizeof value);
}

// Copies instead of casting the pointer, since a field may lie at an address not aligned for its
// type. Nothing is checked here: the caller must know that the bytes at that offset exist.
template <typename T>
T GetNumber(const uint8_t* bytes, size_t at) {
  T value;
  std::memcpy(&value, bytes + at, sizeof value);
  return value;
}

std::vector<uint8_t> Pack(const uint8_t* bytes, size_t size) {
  // compressBound gives the worst case for this size, so the output has room even when the data
  // does not shrink. compress2 then sets `packed` to the bytes used. An empty result can only mean
  // failure, because zlib writes a header and checksum even for empty input.
  uLongf packed = compressBound(static_cast<uLong>(size));
  std::vector<uint8_t> out(packed);
  if (compress2(out.data(), &packed, bytes, static_cast<uLong>(size), Z_BEST_COMPRESSION) != Z_OK)
    return {};
  out.resize(packed);
  return out;
}

// Unpacks exactly `expected` bytes from exactly `size` packed ones; anything
// else (a damaged stream, more or fewer bytes, bytes after the stream) is
// refused with the reason.
bool Unpack(const uint8_t* bytes, size_t size, size_t expected, std::vector<uint8_t>& out,
            const char* what, std::string* why) {
  out.assign(expected, 0);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) {
    *why = std::string("cannot unpack the ") + what + " (out of memory)";
    return false;
  }
  stream.next_in = const_cast<Bytef*>(bytes);
  stream.avail_in = static_cast<uInt>(size);
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(expected);
  // All input and all room are given at once, so one call suffices: Z_STREAM_END means the whole
  // stream, checksum included, was read within the expected size.
  int result = inflate(&stream, Z_FINISH);
  if (result == Z_BUF_ERROR && stream.avail_out == 0) {
    // The header's size is filled: one more byte tells a longer stream from a
    // cut one.
    uint8_t spare;
    stream.next_out = &spare;
    stream.avail_out = 1;
    // Say 46 bytes are expected. A stream of 47 puts its last byte in `spare` and avail_out drops
    // to 0; a stream cut before its checksum has nothing more to give and avail_out stays 1.
    inflate(&stream, Z_FINISH);
    const bool more = stream.avail_out == 0;
    inflateEnd(&stream);
    *why = more ? std::string("the ") + what + " unpacks to more than the " +
                      std::to_string(expected) + " bytes its header says"
                : std::string("the ") + what + " is damaged (it ends too soon)";
    return false;
  }
  const size_t produced = expected - stream.avail_out;
  const size_t leftover = stream.avail_in;
  inflateEnd(&stream);
  if (result == Z_STREAM_END) {
    // A stream may end properly and still be short, such as 46 bytes where the header says 92.
    // Without this the rest of `out` would pass as zeros.
    if (produced != expected) {
      *why = std::string("the ") + what + " unpacks to " + std::to_string(produced) +
             " bytes, its header says " + std::to_string(expected);
      return false;
    }
    if (leftover != 0) {
      *why = std::string("the ") + what + " is followed by " + std::to_string(leftover) +
             " stray bytes";
      return false;
    }
    return true;
  }
  *why = std::string("the ") + what + " is damaged (" +
         (result == Z_BUF_ERROR ? "it ends too soon" : "not a zlib stream") + ")";
  return false;
}

// Writes field by field at fixed offsets, so padding inside InputRun never reaches the file: 4 + 1
// + 1 + 4 + 4 + 32 = 46 bytes, which must stay equal to kReplayRunSize and match DecodeRun.
void EncodeRun(const InputRun& run, uint8_t* out) {
  std::memcpy(out, &run.ticks, 4);
  out[4] = run.input.clicks;
  out[5] = run.input.lastKeyCode;
  std::memcpy(out + 6, &run.input.mouseX, 4);
  std::memcpy(out + 10, &run.input.mouseY, 4);
  std::memcpy(out + 14, run.input.keys, 32);
}

InputRun DecodeRun(const uint8_t* in) {
  InputRun run;
  std::memcpy(&run.ticks, in, 4);
  run.input.clicks = in[4];
  run.input.lastKeyCode = in[5];
  std::memcpy(&run.input.mouseX, in + 6, 4);
  std::memcpy(&run.input.mouseY, in + 10, 4);
  std::memcpy(run.input.keys, in + 14, 32);
  return run;
}

std::string Hex(uint64_t value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// The version text as stored: at most 15 characters, printable ASCII only.
std::string StoredVersion(const uint8_t* field) {
  // The text may be quoted in a refusal, so bytes outside printable ASCII become '?' to keep that
  // message on one readable line.
  std::string text;
  for (size_t i = 0; i < kVersionField && field[i] != 0; ++i)
    text += (field[i] >= 32 && field[i] < 127) ? static_cast<char>(field[i]) : '?';
  return text;
}

// Returns false so that a check can set its reason and leave in a single return statement.
bool Refuse(std::string* why, const std::string& reason) {
  *why = reason;
  return false;
}

// The input log's runs, every one of them at least one tick, adding up to the
// header's ticks.
bool DecodeLog(const std::vector<uint8_t>& bytes, uint32_t runs, uint64_t ticks,
               std::vector<InputRun>& log, std::string* why) {
  log.clear();
  log.reserve(runs);
  // Summed in 64 bits: even 2^20 runs of nearly 2^32 ticks each stay below 2^52, so the total
  // cannot wrap round to a value that looks right.
  uint64_t total = 0;
  for (uint32_t i = 0; i < runs; ++i) {
    // Reads without a bounds check. The caller has already matched the unpacked size to runs x
    // kReplayRunSize, and Unpack yields exactly that size.
    const InputRun run = DecodeRun(bytes.data() + size_t{i} * kReplayRunSize);
    if (run.ticks == 0) return Refuse(why, "input run " + std::to_string(i + 1) + " lasts no tick");
    // With 100 ticks in the header, runs of 60 and 50 are refused at run 2, where the total
    // reaches 110; runs of 60 and 30 pass the loop and fail the comparison after it with 90.
    total += run.ticks;
    if (total > ticks)
      return Refuse(why, "the input log runs past its end: run " + std::to_string(i + 1) +
                             " goes beyond the " + std::to_string(ticks) + " ticks its header says");
    log.push_back(run);
  }
  if (total != ticks)
    return Refuse(why, "the input log holds " + std::to_string(total) + " ticks, its header says " +
                           std::to_string(ticks));
  return true;
}

// A game of several bowlers starts with the first bowler up on a clear sheet
// and a ball for each; anything else in a file is damage.
bool CompanyStartMakesSense(const GameState& start) {
  const int count = start.bowlerCount;
  // Must come before the loop, which uses the count as the limit for indexing the per-bowler
  // arrays.
  if (count < 2 || count > kMaxBowlers) return false;
  if (start.currentBowler != 0 || start.pickingBowler != 0) return false;
  if (start.entryQueueLength != 0 || start.entryBowler != -1) return false;
  for (int b = 0; b < count; ++b) {
    if (start.bowlerBalls[b] < 0 || start.bowlerBalls[b] >= 36) return false;
    if (start.bowlerFrameIndex[b] != 0 || start.bowlerBallInFrame[b] != 0 || start.bowlerGameOver[b] != 0)
      return false;
  }
  return true;
}

}  // namespace

std::vector<uint8_t> EncodeReplayFile(const Replay& replay) {
  // The company's fields follow the game's own in the same snapshot, and only for several bowlers.
  // The bowler count in the header tells the decoder whether to expect them.
  const bool company = HasCompany(*replay.start);
  std::vector<uint8_t> snapshot(GameFieldBytes() + (company ? CompanyFieldBytes() : 0));
  EncodeGameFields(*replay.start, snapshot.data());
  if (company) EncodeCompanyFields(*replay.start, snapshot.data() + GameFieldBytes());
  std::vector<uint8_t> log(replay.log.size() * kReplayRunSize);
  for (size_t i = 0; i < replay.log.size(); ++i) EncodeRun(replay.log[i], log.data() + i * kReplayRunSize);
  const std::vector<uint8_t> packedSnapshot = Pack(snapshot.data(), snapshot.size());
  const std::vector<uint8_t> packedLog = Pack(log.data(), log.size());
  // No bytes at all stands for a failed packing. SaveFinishedGameReplay takes it as a replay that
  // cannot be written.
  if (packedSnapshot.empty() || packedLog.empty()) return {};

  std::vector<uint8_t> out(kReplayHeaderSize, 0);
  Put(out, 0, kReplayMagic, 4);
  PutNumber<uint16_t>(out, 4, kReplayFormatVersion);
  PutNumber<uint16_t>(out, 6, static_cast<uint16_t>(kReplayHeaderSize));
  // Copies at most 15 characters. The header starts as zeros, so a longer version is cut and still
  // ends in a NUL.
  Put(out, 8, replay.gameVersion.data(), std::min(replay.gameVersion.size(), kVersionField - 1));
  PutNumber<uint64_t>(out, 24, replay.checkValue);
  PutNumber<uint32_t>(out, 32, replay.startRandom);
  // Narrowed from 64 bits. The decoder's limit, kMaxReplayTicks, is 7,200,000, well within the
  // field.
  PutNumber<uint32_t>(out, 36, static_cast<uint32_t>(replay.ticks));
  PutNumber<uint32_t>(out, 40, static_cast<uint32_t>(replay.log.size()));
  PutNumber<int16_t>(out, 44, replay.score);
  PutNumber<uint16_t>(out, 46, company ? static_cast<uint16_t>(replay.start->bowlerCount) : 0);
  PutNumber<uint64_t>(out, 48, replay.finalHash);
  PutNumber<int64_t>(out, 56, replay.recordedAt);
  PutNumber<uint32_t>(out, 64, static_cast<uint32_t>(snapshot.size()));
  PutNumber<uint32_t>(out, 68, static_cast<uint32_t>(packedSnapshot.size()));
  PutNumber<uint32_t>(out, 72, static_cast<uint32_t>(log.size()));
  PutNumber<uint32_t>(out, 76, static_cast<uint32_t>(packedLog.size()));
  out.insert(out.end(), packedSnapshot.begin(), packedSnapshot.end());
  out.insert(out.end(), packedLog.begin(), packedLog.end());
  return out;
}

bool DecodeReplayFile(const uint8_t* bytes, size_t size, uint64_t checkValue, Replay* out,
                      std::string* why) {
  if (size == 0) return Refuse(why, "the file is empty");
  if (size < 4 || std::memcmp(bytes, kReplayMagic, 4) != 0) {
    // A file shorter than the magic is compared as far as it goes: "QV" is reported as truncated
    // at byte 2, "QX" as no replay at all.
    if (size < 4 && std::memcmp(bytes, kReplayMagic, size) == 0)
      return Refuse(why, "truncated at byte " + std::to_string(size));
    return Refuse(why, "not a Quorvex replay");
  }
  // Eight bytes are enough to read the version and the header size. Both are judged before the
  // full header is asked for, so a short file of another format version is refused for its
  // version, not as truncated.
  if (size < 8) return Refuse(why, "truncated at byte " + std::to_string(size));
  const uint16_t version = GetNumber<uint16_t>(bytes, 4);
  if (version != kReplayFormatVersion)
    return Refuse(why, "replay format version " + std::to_string(version) + "; this build reads version " +
                           std::to_string(kReplayFormatVersion));
  if (GetNumber<uint16_t>(bytes, 6) != kReplayHeaderSize)
    return Refuse(why, "a header of " + std::to_string(GetNumber<uint16_t>(bytes, 6)) +
                           " bytes; version 1 has " + std::to_string(kReplayHeaderSize));
  if (size < kReplayHeaderSize) return Refuse(why, "truncated at byte " + std::to_string(size));

  Replay replay;
  replay.gameVersion = StoredVersion(bytes + 8);
  replay.checkValue = GetNumber<uint64_t>(bytes, 24);
  // Compared before the sizes and contents are judged, so a file from a differing build gets this
  // reason and not a puzzling complaint about its snapshot.
  if (replay.checkValue != checkValue)
    return Refuse(why, "made by a build whose simulation differs from this one's (Quorvex " +
                           (replay.gameVersion.empty() ? std::string("?") : replay.gameVersion) +
                           ", check value " + Hex(replay.checkValue) + ", this build's " +
                           Hex(checkValue) + "): it cannot be replayed here");
  replay.startRandom = GetNumber<uint32_t>(bytes, 32);
  replay.ticks = GetNumber<uint32_t>(bytes, 36);
  const uint32_t runs = GetNumber<uint32_t>(bytes, 40);
  replay.score = GetNumber<int16_t>(bytes, 44);
  replay.finalHash = GetNumber<uint64_t>(bytes, 48);
  replay.recordedAt = GetNumber<int64_t>(bytes, 56);
  const uint16_t bowlers = GetNumber<uint16_t>(bytes, 46);
  const bool company = bowlers != 0;
  if (company && (bowlers < 2 || bowlers > kMaxBowlers))
    return Refuse(why, "a game of " + std::to_string(bowlers) + " bowlers; the lane takes 2 to " +
                           std::to_string(kMaxBowlers) + ", or 0 for one");
  // The size is fixed by this build's field tables and the bowler count. The header's own figure
  // has to agree, since the decoding below reads by these tables and not by the header.
  const size_t expectedSnapshot = GameFieldBytes() + (company ? CompanyFieldBytes() : 0);
  const uint32_t snapshotSize = GetNumber<uint32_t>(bytes, 64);
  const uint32_t packedSnapshotSize = GetNumber<uint32_t>(bytes, 68);
  const uint32_t logSize = GetNumber<uint32_t>(bytes, 72);
  const uint32_t packedLogSize = GetNumber<uint32_t>(bytes, 76);

  if (snapshotSize != expectedSnapshot)
    return Refuse(why, "a start snapshot of " + std::to_string(snapshotSize) + " bytes; this build's is " +
                           std::to_string(expectedSnapshot));
  if (runs > kMaxReplayLogRuns)
    return Refuse(why, "an input log of " + std::to_string(runs) + " runs, more than a game can hold");
  // Three runs must give 138 bytes. The run limit just checked also caps the log at 2^20 x 46 =
  // 48,234,496 bytes before any memory is reserved for it.
  if (logSize != size_t{runs} * kReplayRunSize)
    return Refuse(why, "an input log of " + std::to_string(logSize) + " bytes for " + std::to_string(runs) +
                           " runs of " + std::to_string(kReplayRunSize));
  if (runs == 0 || replay.ticks == 0) return Refuse(why, "the input log is empty");
  if (replay.ticks > kMaxReplayTicks)
    return Refuse(why, "a game of " + std::to_string(replay.ticks) + " ticks, longer than any the game records");
  // Added in 64 bits, because two 32-bit sizes could wrap. With packed sizes of 300 and 200 the
  // file needs 580 bytes: 579 is truncated, 581 has one stray byte.
  const uint64_t needed = uint64_t{kReplayHeaderSize} + packedSnapshotSize + packedLogSize;
  if (size < needed)
    return Refuse(why, "truncated at byte " + std::to_string(size) + " (the file needs " +
                           std::to_string(needed) + ")");
  if (size > needed)
    return Refuse(why, std::to_string(size - needed) + " stray bytes after the input log");

  // From here on the header is consistent with itself and with the file's length, so the offsets
  // of both packed blocks lie inside `bytes`.
  std::vector<uint8_t> snapshot, log;
  if (!Unpack(bytes + kReplayHeaderSize, packedSnapshotSize, snapshotSize, snapshot,
              "start snapshot", why))
    return false;
  if (!Unpack(bytes + kReplayHeaderSize + packedSnapshotSize, packedLogSize, logSize, log,
              "input log", why))
    return false;
  if (!DecodeLog(log, runs, replay.ticks, replay.log, why)) return false;
  replay.start = std::make_unique<GameState>();
  DecodeGameFields(snapshot.data(), *replay.start);
  if (company) {
    DecodeCompanyFields(snapshot.data() + GameFieldBytes(), *replay.start);
    // The count is stored twice, in the header and in the snapshot. The header's copy chose the
    // snapshot's size, so the two must agree before the game may use the other.
    if (replay.start->bowlerCount != bowlers || !CompanyStartMakesSense(*replay.start))
      return Refuse(why, "its start names " + std::to_string(replay.start->bowlerCount) +
                             " bowlers, or a bowler or ball outside them");
  }
  *out = std::move(replay);
  return true;
}
