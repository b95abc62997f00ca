// The replay file: a round trip keeps every field, and every kind of damage
// gets one clear refusal and nothing else.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/replay/game_fields.h"
#include "game/replay/replay_file.h"

namespace {

// The tests both encode with this value and decode against it, so the simulation check passes
// unless a test changes the value stored at byte 24 of the header.
constexpr uint64_t kCheck = 0x1234abcd5678ef90ull;
using Bytes = std::vector<uint8_t>;

// A small game: a start with a few fields set, three runs of input.
Replay SmallReplay() {
  Replay replay;
  replay.gameVersion = "1.0.0";
  replay.checkValue = kCheck;
  replay.startRandom = 0xdeadbeef;
  replay.score = 187;
  replay.finalHash = 0x0102030405060708ull;
  replay.recordedAt = 1766000000;
  replay.start = std::make_unique<GameState>();
  replay.start->screenMode = InGame;
  replay.start->laneOil[123] = 0.75f;
  replay.start->pins[4].tilt = -12.5f;
  replay.start->highScoreInitials[2][1] = 'Q';
  TickInput held;
  // The held keys are one bit per key code: for code 39 the byte is 39 / 8 = 4 and the bit is 39 %
  // 8 = 7, so keys[4] becomes 128.
  held.keys[39 / 8] = 1 << (39 % 8);
  TickInput moved = held;
  // A negative and a very large coordinate are chosen to show up a lost sign or a narrowed field
  // on the way through the file.
  moved.mouseX = -17;
  moved.mouseY = 1 << 30;
  moved.lastKeyCode = 13;
  moved.clicks = kLeftClick | kRightClick;
  replay.log = {{TickInput{}, 400}, {held, 900}, {moved, 1}};
  // This must be the sum of the runs, 400 + 900 + 1, because the reader refuses a log that holds
  // more or fewer ticks than the header says.
  replay.ticks = 1301;
  return replay;
}

// Copies through memcpy, so the offset needs no alignment. Nothing checks the bounds: at + 4 must
// not exceed the size of the buffer. The write helpers below work the same way.
uint32_t Read32(const Bytes& b, size_t at) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
void Write32(Bytes& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); }
void Write16(Bytes& b, size_t at, uint16_t v) { std::memcpy(b.data() + at, &v, 2); }
void Write64(Bytes& b, size_t at, uint64_t v) { std::memcpy(b.data() + at, &v, 8); }

// compressBound gives the worst-case length to allocate; compress then sets size to the length it
// really wrote, and the resize drops the unused tail that would otherwise count as stray bytes.
Bytes Pack(const Bytes& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  out.resize(size);
  return out;
}

// The caller has to know the unpacked length beforehand, as zlib's stream does not announce it;
// here it comes from the header of a good file.
Bytes Unpack(const uint8_t* packed, size_t size, size_t unpacked) {
  Bytes out(unpacked);
  uLongf length = static_cast<uLongf>(unpacked);
  uncompress(out.data(), &length, packed, static_cast<uLong>(size));
  out.resize(length);
  return out;
}

// A file made of its parts, the sizes in its header set from them, so a test
// can hand the reader any snapshot or log it likes.
struct Parts {
  // The header is kept as raw bytes, while snapshot and log are kept unpacked so that a test can
  // edit them directly; File packs them again.
  Bytes header, snapshot, log;
  static Parts Of(const Bytes& file) {
    Parts p;
    p.header.assign(file.begin(), file.begin() + kReplayHeaderSize);
    // The packed snapshot follows the header directly and the packed log follows the snapshot, so
    // the log is found only through the packed size at byte 68. Bytes 64 and 72 hold the unpacked
    // sizes of snapshot and log, byte 76 the log's packed size.
    const uint32_t packedSnapshot = Read32(file, 68);
    p.snapshot = Unpack(file.data() + kReplayHeaderSize, packedSnapshot, Read32(file, 64));
    p.log = Unpack(file.data() + kReplayHeaderSize + packedSnapshot, Read32(file, 76), Read32(file, 72));
    return p;
  }
  // The header's unpacked sizes as given, or from the parts.
  Bytes File(bool keepUnpackedSizes = false) const {
    Bytes file = header;
    const Bytes a = Pack(snapshot), b = Pack(log);
    // Keeping the old sizes makes the header and a sound zlib stream disagree: a snapshot cut by 3
    // bytes then unpacks 3 short of what is claimed. With the sizes rewritten the two agree, and
    // the refusal has to come from a check on the content.
    if (!keepUnpackedSizes) {
      Write32(file, 64, static_cast<uint32_t>(snapshot.size()));
      Write32(file, 72, static_cast<uint32_t>(log.size()));
    }
    // The packed sizes are rewritten in both cases. Stale ones would put the log in the wrong
    // place, and the file would be refused for that instead of for the damage under test.
    Write32(file, 68, static_cast<uint32_t>(a.size()));
    Write32(file, 76, static_cast<uint32_t>(b.size()));
    file.insert(file.end(), a.begin(), a.end());
    file.insert(file.end(), b.begin(), b.end());
    return file;
  }
};

// Gives the reader's reason, or "accepted", which begins like none of the expected reasons, so a
// file taken by mistake fails the calling test. Each refusal is also checked for an empty start
// pointer and a one-line message.
std::string Refusal(const Bytes& file) {
  Replay out;
  std::string why;
  if (DecodeReplayFile(file.data(), file.size(), kCheck, &out, &why)) return "accepted";
  EXPECT_EQ(out.start, nullptr) << "a refused file leaves nothing behind";
  EXPECT_EQ(why.find('\n'), std::string::npos) << "one line: " << why;
  return why;
}

TEST(ReplayFile, RoundTripKeepsEveryField) {
  const Replay replay = SmallReplay();
  const Bytes file = EncodeReplayFile(replay);
  ASSERT_GT(file.size(), kReplayHeaderSize);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "QVRP");
  Replay back;
  std::string why;
  ASSERT_TRUE(DecodeReplayFile(file.data(), file.size(), kCheck, &back, &why)) << why;
  EXPECT_EQ(back.gameVersion, "1.0.0");
  EXPECT_EQ(back.checkValue, kCheck);
  EXPECT_EQ(back.startRandom, 0xdeadbeefu);
  EXPECT_EQ(back.ticks, 1301u);
  EXPECT_EQ(back.score, 187);
  EXPECT_EQ(back.finalHash, replay.finalHash);
  EXPECT_EQ(back.recordedAt, 1766000000);
  ASSERT_EQ(back.log.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.log[i].ticks, replay.log[i].ticks);
    EXPECT_TRUE(back.log[i].input == replay.log[i].input) << i;
  }
  // The hash compares the whole start state at once; the two direct reads after it do not depend
  // on which fields the hash covers.
  EXPECT_EQ(HashGameFields(*back.start), HashGameFields(*replay.start));
  EXPECT_FLOAT_EQ(back.start->pins[4].tilt, -12.5f);
  EXPECT_EQ(back.start->highScoreInitials[2][1], 'Q');
  // The program's own fields are not the game's: they never travel.
  GameState program;
  program.screenWidth = 640;
  GameState copy;
  // The copy keeps the 1024 a new GameState starts with, although the source says 640.
  CopyGameFields(program, copy);
  EXPECT_EQ(copy.screenWidth, 1024);
}

TEST(ReplayFile, EveryTruncationIsRefused) {
  const Bytes file = EncodeReplayFile(SmallReplay());
  for (size_t size = 0; size < file.size(); ++size) {
    const std::string why = Refusal(Bytes(file.begin(), file.begin() + static_cast<long>(size)));
    // Searching backwards from position 0 can only match at the start, so this is a prefix test. A
    // file cut to 50 bytes has to be refused with "truncated at byte 50", whichever part the cut
    // falls in.
    const bool named = why == "the file is empty" || why.rfind("truncated at byte " + std::to_string(size), 0) == 0;
    EXPECT_TRUE(named) << size << ": " << why;
  }
}

TEST(ReplayFile, EachKindOfDamageGetsItsReason) {
  const Bytes good = EncodeReplayFile(SmallReplay());
  const size_t runs = SmallReplay().log.size();
  struct Case {
    const char* what;
    std::function<Bytes()> make;
    const char* reason;  // how the refusal begins
  };
  // Each case breaks one thing and keeps the rest consistent, so that no earlier check refuses the
  // file first. In the header, byte 36 holds the ticks and byte 40 the number of runs; the log
  // begins with the tick count of run 1. Zeroing that count therefore also lowers the header's
  // total to 900 + 1 = 901, while a total of 1300 leaves no room for run 3, which would end at
  // 1301.
  const Case cases[] = {
      {"not a replay", [&] { Bytes b = good; b[0] = 'X'; return b; }, "not a Quorvex replay"},
      {"another format version", [&] { Bytes b = good; Write16(b, 4, 2); return b; },
       "replay format version 2; this build reads version 1"},
      {"another header size", [&] { Bytes b = good; Write16(b, 6, 96); return b; }, "a header of 96 bytes"},
      {"another simulation", [&] { Bytes b = good; Write64(b, 24, kCheck + 1); return b; },
       "made by a build whose simulation differs from this one's (Quorvex 1.0.0"},
      {"stray bytes at the end", [&] { Bytes b = good; b.push_back(0); return b; }, "1 stray bytes after the input log"},
      {"a snapshot of another build's size",
       [&] { Parts p = Parts::Of(good); p.snapshot.resize(p.snapshot.size() + 8); return p.File(); },
       "a start snapshot of"},
      {"a snapshot that unpacks short",
       [&] { Parts p = Parts::Of(good); p.snapshot.resize(p.snapshot.size() - 3); return p.File(true); },
       "the start snapshot unpacks to"},
      {"a snapshot that unpacks long",
       [&] { Parts p = Parts::Of(good); p.snapshot.resize(p.snapshot.size() + 3); return p.File(true); },
       "the start snapshot unpacks to more than"},
      {"a log that unpacks long",
       [&] { Parts p = Parts::Of(good); p.log.resize(p.log.size() + 1); return p.File(true); },
       "the input log unpacks to more than"},
      {"a damaged snapshot stream",
       [&] { Bytes b = good; b[kReplayHeaderSize + 2] ^= 0x55; b[kReplayHeaderSize + 3] ^= 0xaa; return b; },
       "the start snapshot is damaged"},
      {"a log that runs past its end",
       [&] { Parts p = Parts::Of(good); Write32(p.header, 36, 1300); return p.File(); },
       "the input log runs past its end: run 3 goes beyond the 1300 ticks its header says"},
      {"a log shorter than its header says",
       [&] { Parts p = Parts::Of(good); Write32(p.header, 36, 1302); return p.File(); },
       "the input log holds 1301 ticks, its header says 1302"},
      {"more runs than the log holds",
       [&] { Parts p = Parts::Of(good); Write32(p.header, 40, static_cast<uint32_t>(runs + 1)); return p.File(true); },
       "an input log of"},
      {"a run of no ticks",
       [&] { Parts p = Parts::Of(good); Write32(p.log, 0, 0); Write32(p.header, 36, 901); return p.File(); },
       "input run 1 lasts no tick"},
      {"an empty log",
       [&] { Parts p = Parts::Of(good); p.log.clear(); Write32(p.header, 40, 0); Write32(p.header, 36, 0); return p.File(); },
       "the input log is empty"},
      {"a game longer than any recorded",
       [&] { Parts p = Parts::Of(good); Write32(p.log, 0, 0x7fffffff); Write32(p.header, 36, 0x7fffffff + 901u); return p.File(); },
       "a game of"},
  };
  for (const Case& c : cases) {
    const std::string why = Refusal(c.make());
    EXPECT_EQ(why.rfind(c.reason, 0), 0u) << c.what << ": " << why;
  }
}

}  // namespace
