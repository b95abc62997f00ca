#include "platform/sdl/sdl_cue_player.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/fifo_guard.h"
#include "tests/support/temp_folder.h"

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A PCM WAV of `frames` frames of a square wave.
std::vector<uint8_t> Wav(int rate, int channels, int bits, int frames) {
  const int frameBytes = channels * bits / 8;
  std::vector<uint8_t> data;
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) {
      const bool high = (f / 20) % 2 == 0;
      if (bits == 8) data.push_back(high ? 200 : 56);
      else Put16(data, high ? 0x3000 : 0xD000);
    }
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  Put32(wav, 36 + static_cast<uint32_t>(data.size()));
  for (char ch : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(ch));
  Put32(wav, 16);
  Put16(wav, 1);
  Put16(wav, static_cast<uint32_t>(channels));
  Put32(wav, static_cast<uint32_t>(rate));
  Put32(wav, static_cast<uint32_t>(rate * frameBytes));
  Put16(wav, static_cast<uint32_t>(frameBytes));
  Put16(wav, static_cast<uint32_t>(bits));
  for (char ch : std::string("data")) wav.push_back(static_cast<uint8_t>(ch));
  Put32(wav, static_cast<uint32_t>(data.size()));
  wav.insert(wav.end(), data.begin(), data.end());
  return wav;
}

class CuePlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
    WriteFile("native.wav", Wav(44100, 2, 16, 4410));
    WriteFile("small.wav", Wav(11025, 1, 8, 11025));
    std::vector<uint8_t> cut = Wav(22050, 1, 16, 2000);
    cut.resize(30);  // the header breaks off
    WriteFile("cut.wav", cut);
    WriteFile("noise.wav", std::vector<uint8_t>(300, 0xA5));
    const char* names[] = {"native.wav", "small.wav", "cut.wav", "noise.wav", "missing.wav"};
    ASSERT_TRUE(OpenCuePlayer(names, 5));
  }
  void TearDown() override { CloseCuePlayer(); }
  TempFolder folder;
};

TEST_F(CuePlayer, DecodesEveryReadableCueIntoTheDeviceFormat) {
  // The device was asked for 44.1 kHz 16-bit stereo, the native cue's own.
  EXPECT_EQ(CueSampleBytes("native.wav"), 4410u * 4);
  // 11 kHz 8-bit mono becomes four times the frames, four bytes each.
  const double expected = 11025.0 * 4 * 4;
  EXPECT_NEAR(static_cast<double>(CueSampleBytes("small.wav")), expected, expected * 0.05);
}

TEST_F(CuePlayer, DamagedMissingAndUnknownCuesAreSilent) {
  EXPECT_EQ(CueSampleBytes("cut.wav"), 0u);
  EXPECT_EQ(CueSampleBytes("noise.wav"), 0u);
  EXPECT_EQ(CueSampleBytes("missing.wav"), 0u);
  for (const char* name : {"cut.wav", "noise.wav", "missing.wav", "never-named.wav"}) {
    PlayDecodedCue(name);
    EXPECT_EQ(PlayingCueName(), nullptr) << name;
  }
  PlayDecodedCue(nullptr);
}

TEST_F(CuePlayer, NewCueCutsOffThePlayingOne) {
  // Both cues last long enough to be still playing when asked.
  PlayDecodedCue("native.wav");
  PlayDecodedCue("small.wav");
  const char* playing = PlayingCueName();
  ASSERT_NE(playing, nullptr);
  EXPECT_STREQ(playing, "small.wav");
  // A silent cue stops the one playing, as a new sound would.
  PlayDecodedCue("cut.wav");
  EXPECT_EQ(PlayingCueName(), nullptr);
}

TEST_F(CuePlayer, PlayingAfterCloseDoesNothing) {
  CloseCuePlayer();
  PlayDecodedCue("native.wav");
  EXPECT_EQ(PlayingCueName(), nullptr);
}

TEST(CuePlayerFiles, FifoCueIsSilentAndNotWaitedOn) {
  TempFolder folder;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(::mkfifo("fifo.wav", 0644), 0);
  const char* names[] = {"fifo.wav"};
  bool opened = false;
  EXPECT_TRUE(ReturnsWithoutWaitingOn("fifo.wav", [&] { opened = OpenCuePlayer(names, 1); }));
  EXPECT_TRUE(opened);
  EXPECT_EQ(CueSampleBytes("fifo.wav"), 0u);
  CloseCuePlayer();
}

// Headers that make a little data last long (1 Hz) or a lot of data last
// little (192 kHz, eight channels).
TEST(CuePlayerLengths, CutsLongCuesAndHoldsOnlyWhatIsDecoded) {
  TempFolder folder;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  WriteFile("slow.wav", Wav(1, 1, 8, 4000));  // 4 KB of data, 4000 s long
  WriteFile("wide.wav", Wav(192000, 8, 16, 9600));  // 50 ms
  const char* names[] = {"slow.wav", "wide.wav"};
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(OpenCuePlayer(names, 2));
  const std::string said = ::testing::internal::GetCapturedStderr();

  const size_t tenSeconds = 10u * 44100 * 4;
  EXPECT_LE(CueSampleBytes("slow.wav"), tenSeconds);
  EXPECT_GE(CueSampleBytes("slow.wav"), tenSeconds * 9 / 10);
  const double wide = 0.05 * 44100 * 4;
  EXPECT_NEAR(static_cast<double>(CueSampleBytes("wide.wav")), wide, 16 * 4);
  for (const char* name : names) EXPECT_EQ(CueHeldBytes(name), CueSampleBytes(name)) << name;

  EXPECT_EQ(said, "slow.wav: longer than 10 s, only its first 10 s are played\n");
  CloseCuePlayer();
}

}  // namespace
