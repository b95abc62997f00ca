// The generated sound cues against what a player has to hear: no cue is a
// tone, the pins crack with energy high enough up for small speakers, nothing
// clips, the rolling lasts until the slowest ball has reached the pins, and no
// cue outlasts the 10 s the game plays of one. Below them, the figures those
// checks rest on (assetgen's sound report) on signals whose figures are known,
// and its WAV reader on damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/src/sound_report.h"
#include "tools/assetgen/src/sound_wav.h"

namespace {

const std::string kSounds = std::string(QUORVEX_DATA_DIR) + "/sounds/";

const char* const kCues[] = {"strike.wav",     "ballreturn.wav", "step.wav",
                             "hittrigger.wav", "rolling.wav",    "gutter.wav",
                             "pinsweeperback.wav", "pinsweeperout.wav"};
// strike.wav is the pin hit too: it plays on the first pin contact of every ball.
const char* const kPinCues[] = {"strike.wav"};

// The slowest ball (power 0, 0.15 in a millisecond tick) touches down 167 ms
// after the release, meets the head pin 4.90 s after touchdown and, if it
// touches no pin, reaches the back of the pit (where the next cue cuts the
// rolling off) 5.31 s after it. Measured with quorvex-capture.
constexpr double kSlowestToPins = 4.90, kSlowestToPitBack = 5.31;
constexpr double kLongestCue = 10;   // the game plays no more of a cue
constexpr double kToneShare = 0.20;  // a strongest peak at or above this is a tone
constexpr double kPinBrightShare = 0.10;
constexpr double kFullScale = 32767.0 / 32768;

WavSound Load(const std::string& file) {
  WavSound sound;
  std::string why;
  EXPECT_TRUE(LoadWav(kSounds + file, sound, why)) << file << ": " << why;
  return sound;
}

TEST(SoundReport, EveryCueIsShortNoToneAndNeverClips) {
  for (const char* cue : kCues) {
    WavSound sound = Load(cue);
    SoundFigures f = MeasureSound(sound.samples, sound.rate);
    EXPECT_GT(f.seconds, 0) << cue;
    EXPECT_LE(f.seconds, kLongestCue) << cue;
    EXPECT_LT(f.peak, kFullScale) << cue << " reaches full scale";
    EXPECT_LT(f.topPeakShare, kToneShare) << cue << " is a tone at " << f.topPeakHz << " Hz";
  }
}

TEST(SoundReport, PinCuesCarryEnergyAbove4kHz) {
  for (const char* cue : kPinCues) {
    WavSound sound = Load(cue);
    EXPECT_GE(MeasureSound(sound.samples, sound.rate).shareAbove4k, kPinBrightShare) << cue;
  }
}

TEST(SoundReport, RollingHoldsUntilTheSlowestBallArrives) {
  WavSound sound = Load("rolling.wav");
  ASSERT_GT(sound.rate, 0);
  EXPECT_GE(MeasureSound(sound.samples, sound.rate).seconds, kSlowestToPitBack);
  // Still rolling, not fading out, from just before the pins to the pit.
  double body = StretchLevelDb(sound.samples, sound.rate, 0.5, 4.5);
  double arrival = StretchLevelDb(sound.samples, sound.rate, kSlowestToPins - 0.4, kSlowestToPitBack);
  EXPECT_GT(arrival, body - 6) << "body " << body << " dB, arrival " << arrival << " dB";
}

// The analysis on signals whose figures are known.

constexpr int kRate = 22050;

std::vector<float> Tone(double hz, double amp, double seconds) {
  std::vector<float> s(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(amp * std::sin(2 * 3.141592653589793 * hz * i / kRate));
  return s;
}

std::vector<float> WhiteNoise(double seconds) {
  std::vector<float> s(static_cast<size_t>(seconds * kRate));
  uint32_t x = 12345;
  for (float& v : s) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    v = static_cast<float>((x >> 8) / 16777216.0 - 0.5);
  }
  return s;
}

TEST(SoundReportAnalysis, KnownSignalsGiveTheirFigures) {
  struct Case {
    const char* name;
    std::function<std::vector<float>()> make;
    double seconds, peak, rmsDb;           // kAny: not checked
    double below200, above2k, above4k;     // shares, within shareTolerance
    double centroidHz, centroidTolerance;
    double topAtLeast, topAtMost, topHz;   // the strongest peak; topHz kAny: not checked
  };
  constexpr double kAny = -1, kShareTolerance = 0.02;
  const Case cases[] = {
      // Between two bins, so the window's spread is tested, not a lucky bin.
      {"1 kHz tone", [] { return Tone(1000, 0.5, 1.0); }, 1.0, 0.5, -9.03, 0, 0, 0, 1000, 20, 0.8,
       1, 1000},
      {"6 kHz tone", [] { return Tone(6000, 0.25, 0.5); }, 0.5, 0.25, -15.05, 0, 1, 1, 6000, 20,
       0.8, 1, 6000},
      // Flat: each share is its part of the band up to 11025 Hz, and no bin
      // stands out.
      {"white noise", [] { return WhiteNoise(2.0); }, 2.0, kAny, -10.79, 200.0 / 11025,
       9025.0 / 11025, 7025.0 / 11025, 5512, 100, 0, 12.0 / 1024, kAny},
      // Shorter than one frame of the spectrum: still found, still a tone.
      {"60 ms tone", [] { return Tone(3000, 0.8, 0.06); }, 0.06, 0.8, kAny, 0, 1, 0, 3000, 40,
       0.7, 1, 3000},
  };
  for (const Case& c : cases) {
    SoundFigures f = MeasureSound(c.make(), kRate);
    EXPECT_NEAR(f.seconds, c.seconds, 1e-3) << c.name;
    if (c.peak != kAny) {
      EXPECT_NEAR(f.peak, c.peak, 1e-3) << c.name;
    }
    if (c.rmsDb != kAny) {
      EXPECT_NEAR(f.rmsDb, c.rmsDb, 0.1) << c.name;
    }
    EXPECT_NEAR(f.shareBelow200, c.below200, kShareTolerance) << c.name;
    EXPECT_NEAR(f.shareAbove2k, c.above2k, kShareTolerance) << c.name;
    EXPECT_NEAR(f.shareAbove4k, c.above4k, kShareTolerance) << c.name;
    EXPECT_NEAR(f.centroidHz, c.centroidHz, c.centroidTolerance) << c.name;
    EXPECT_GE(f.topPeakShare, c.topAtLeast) << c.name;
    EXPECT_LE(f.topPeakShare, c.topAtMost) << c.name;
    if (c.topHz != kAny) {
      EXPECT_NEAR(f.topPeakHz, c.topHz, 1.0 * kRate / kReportFrame) << c.name;
    }
  }
}

TEST(SoundReportAnalysis, SilenceAndNothingGiveZeroes) {
  for (const std::vector<float>& s : {std::vector<float>{}, std::vector<float>(5000, 0.0f)}) {
    SoundFigures f = MeasureSound(s, kRate);
    EXPECT_EQ(f.peak, 0);
    EXPECT_EQ(f.topPeakShare, 0);
    EXPECT_EQ(f.centroidHz, 0);
  }
  EXPECT_EQ(StretchLevelDb(Tone(100, 1, 1), kRate, 2, 3), -200);  // past the end
}

// The WAV reader.

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

struct WavSpec {
  uint16_t code = 1, channels = 1, bits = 16;
  uint32_t rate = 22050;
  uint32_t fmtLength = 16;
  Bytes extraChunk;  // whole chunks, put between fmt and data
  Bytes data;
  int64_t dataLengthChange = 0;  // claimed data length minus the real one
  bool withData = true;
};

Bytes MakeWav(const WavSpec& s) {
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, 0);  // readers do not rely on it
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, s.fmtLength);
  Bytes fmt;
  Put16(fmt, s.code);
  Put16(fmt, s.channels);
  Put32(fmt, s.rate);
  Put32(fmt, s.rate * s.channels * s.bits / 8);
  Put16(fmt, static_cast<uint16_t>(s.channels * s.bits / 8));
  Put16(fmt, s.bits);
  fmt.resize(s.fmtLength, 0);
  b.insert(b.end(), fmt.begin(), fmt.end());
  b.insert(b.end(), s.extraChunk.begin(), s.extraChunk.end());
  if (s.withData) {
    PutTag(b, "data");
    Put32(b, static_cast<uint32_t>(static_cast<int64_t>(s.data.size()) + s.dataLengthChange));
    b.insert(b.end(), s.data.begin(), s.data.end());
  }
  return b;
}

Bytes Samples16(std::initializer_list<int16_t> values) {
  Bytes b;
  for (int16_t v : values) Put16(b, static_cast<uint16_t>(v));
  return b;
}

TEST(SoundReportWav, ReadsSamplesChannelsAndPaddedChunks) {
  WavSound sound;
  std::string why;
  WavSpec mono;
  mono.data = Samples16({0, 16384, -32768, 32767});
  ASSERT_TRUE(ParseWav(MakeWav(mono), sound, why)) << why;
  EXPECT_EQ(sound.rate, 22050);
  ASSERT_EQ(sound.samples.size(), 4u);
  EXPECT_FLOAT_EQ(sound.samples[1], 0.5f);
  EXPECT_FLOAT_EQ(sound.samples[2], -1.0f);

  WavSpec stereo;  // channels averaged; a torn last frame dropped
  stereo.channels = 2;
  stereo.data = Samples16({16384, 0, -16384, -16384, 1000});
  Bytes list;  // an odd-length chunk, padded to even, before the data
  PutTag(list, "LIST");
  Put32(list, 3);
  list.insert(list.end(), {'a', 'b', 'c', 0});
  stereo.extraChunk = list;
  ASSERT_TRUE(ParseWav(MakeWav(stereo), sound, why)) << why;
  ASSERT_EQ(sound.samples.size(), 2u);
  EXPECT_FLOAT_EQ(sound.samples[0], 0.25f);
  EXPECT_FLOAT_EQ(sound.samples[1], -0.5f);

  WavSpec eight;
  eight.bits = 8;
  eight.data = {128, 255, 0};
  ASSERT_TRUE(ParseWav(MakeWav(eight), sound, why)) << why;
  ASSERT_EQ(sound.samples.size(), 3u);
  EXPECT_FLOAT_EQ(sound.samples[0], 0.0f);
  EXPECT_FLOAT_EQ(sound.samples[2], -1.0f);
}

TEST(SoundReportWav, DamagedFilesAreRefused) {
  struct Case {
    const char* name;
    std::function<Bytes()> make;
  };
  auto with = [](std::function<void(WavSpec&)> change) {
    return [change] {
      WavSpec s;
      s.data = Samples16({1, 2, 3, 4});
      change(s);
      return MakeWav(s);
    };
  };
  const Case cases[] = {
      {"empty", [] { return Bytes{}; }},
      {"not RIFF", [] { return Bytes(64, 'x'); }},
      {"header only", [] {
         Bytes b = MakeWav(WavSpec{});
         b.resize(12);
         return b;
       }},
      {"data past the end", with([](WavSpec& s) { s.dataLengthChange = 1000; })},
      {"data length near 4 GB", with([](WavSpec& s) { s.dataLengthChange = 0xFFFFFF00u; })},
      {"no data chunk", with([](WavSpec& s) { s.withData = false; })},
      {"short format chunk", with([](WavSpec& s) { s.fmtLength = 8; })},
      {"float samples", with([](WavSpec& s) { s.code = 3; s.bits = 32; })},
      {"24 bits", with([](WavSpec& s) { s.bits = 24; })},
      {"no channels", with([](WavSpec& s) { s.channels = 0; })},
      {"six channels", with([](WavSpec& s) { s.channels = 6; })},
      {"rate 0", with([](WavSpec& s) { s.rate = 0; })},
  };
  for (const Case& c : cases) {
    Bytes bytes = c.make();
    WavSound sound;
    std::string why;
    EXPECT_FALSE(ParseWav(bytes, sound, why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
  WavSound sound;
  std::string why;
  EXPECT_FALSE(LoadWav(kSounds + "no-such-cue.wav", sound, why));
}

TEST(SoundReportWav, EveryCutOfAGoodFileIsRefused) {
  WavSpec spec;
  spec.data = Samples16({1, 2, 3, 4});
  const Bytes good = MakeWav(spec);
  for (size_t n = 0; n + 1 < good.size(); ++n) {
    // Cut inside the data, the claimed length runs past the end.
    Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    WavSound sound;
    std::string why;
    EXPECT_FALSE(ParseWav(cut, sound, why)) << n << " bytes";
  }
}

}  // namespace
