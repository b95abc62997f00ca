#include "platform/sdl/sdl_cue_player.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_kind.h"

namespace {

struct Cue {
  std::string fileName;
  std::vector<uint8_t> samples;  // in the device's format; empty = silent
};

SDL_AudioDeviceID device = 0;
SDL_AudioSpec deviceSpec{};
std::vector<Cue> cues;

// Owned by the audio callback; changed only under SDL_LockAudioDevice.
const Cue* playing = nullptr;
size_t playPosition = 0;

void FillAudio(void*, Uint8* stream, int length) {
  std::memset(stream, deviceSpec.silence, static_cast<size_t>(length));
  if (!playing) return;
  const std::vector<uint8_t>& samples = playing->samples;
  const size_t left = samples.size() - playPosition;
  const size_t count = left < static_cast<size_t>(length) ? left : static_cast<size_t>(length);
  std::memcpy(stream, samples.data() + playPosition, count);
  playPosition += count;
  if (playPosition >= samples.size()) playing = nullptr;
}

// The game's cues are short effects. A file that decodes longer (a header
// declaring 1 Hz makes a few kilobytes last an hour) is cut before it is
// converted, so start-up stays quick and the memory held stays in proportion
// to what can be heard.
constexpr int kMaxCueSeconds = 10;

size_t FrameBytes(SDL_AudioFormat format, Uint8 channels) {
  return static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
}

// Converts `length` bytes of the file's frames into the device format,
// keeping at most `limit` bytes.
std::vector<uint8_t> Convert(const SDL_AudioSpec& from, const Uint8* data, size_t length,
                             size_t limit) {
  SDL_AudioCVT cvt{};
  const int built = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq,
                                      deviceSpec.format, deviceSpec.channels, deviceSpec.freq);
  if (built == 0) return std::vector<uint8_t>(data, data + std::min(length, limit));
  if (built < 0 || cvt.len_mult <= 0) return {};
  // The converter works in place in len_mult times the input; the work buffer
  // goes when this returns and the cue keeps an exact copy of what it made.
  const Uint64 workBytes = static_cast<Uint64>(length) * static_cast<Uint64>(cvt.len_mult);
  if (workBytes > static_cast<Uint64>(SDL_MAX_SINT32)) return {};
  std::vector<uint8_t> work(static_cast<size_t>(workBytes));
  std::memcpy(work.data(), data, length);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt < 0) return {};
  const size_t made = std::min(static_cast<size_t>(cvt.len_cvt), limit);
  return std::vector<uint8_t>(work.data(), work.data() + made);
}

std::vector<uint8_t> DecodeWav(const char* fileName) {
  SDL_AudioSpec fileFormat{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (KindOfFile(fileName) != FileKind::Regular) return {};
  if (!SDL_LoadWAV(fileName, &fileFormat, &data, &length)) return {};
  const size_t inFrame = FrameBytes(fileFormat.format, fileFormat.channels);
  const size_t outFrame = FrameBytes(deviceSpec.format, deviceSpec.channels);
  std::vector<uint8_t> samples;
  if (inFrame > 0 && outFrame > 0 && fileFormat.freq > 0) {
    size_t used = length / inFrame * inFrame;  // whole frames only
    const Uint64 longest = Uint64{kMaxCueSeconds} * static_cast<Uint64>(fileFormat.freq) * inFrame;
    if (used > longest) {
      std::fprintf(stderr, "%s: longer than %d s, only its first %d s are played\n", fileName,
                   kMaxCueSeconds, kMaxCueSeconds);
      used = static_cast<size_t>(longest);
    }
    const size_t limit = size_t{kMaxCueSeconds} * static_cast<size_t>(deviceSpec.freq) * outFrame;
    samples = Convert(fileFormat, data, used, limit);
  }
  SDL_FreeWAV(data);
  return samples;
}

}  // namespace

bool OpenCuePlayer(const char* const* fileNames, int count) {
  if (device != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = FillAudio;
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &deviceSpec, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  cues.clear();
  for (int i = 0; i < count; ++i) cues.push_back({fileNames[i], DecodeWav(fileNames[i])});
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void PlayDecodedCue(const char* fileName) {
  if (device == 0 || !fileName) return;
  for (const Cue& cue : cues) {
    if (cue.fileName != fileName) continue;
    SDL_LockAudioDevice(device);
    playing = cue.samples.empty() ? nullptr : &cue;
    playPosition = 0;
    SDL_UnlockAudioDevice(device);
    return;
  }
}

void CloseCuePlayer() {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  device = 0;
  playing = nullptr;
  cues.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t CueSampleBytes(const char* fileName) {
  for (const Cue& cue : cues)
    if (fileName && cue.fileName == fileName) return cue.samples.size();
  return 0;
}

size_t CueHeldBytes(const char* fileName) {
  for (const Cue& cue : cues)
    if (fileName && cue.fileName == fileName) return cue.samples.capacity();
  return 0;
}

const char* PlayingCueName() {
  if (device == 0) return nullptr;
  SDL_LockAudioDevice(device);
  const char* name = playing ? playing->fileName.c_str() : nullptr;
  SDL_UnlockAudioDevice(device);
  return name;
}
