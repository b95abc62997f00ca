#include "platform/sdl/sdl_cue_player.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

std::vector<uint8_t> DecodeWav(const char* fileName) {
  SDL_AudioSpec fileFormat{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(fileName, &fileFormat, &data, &length)) return {};
  std::vector<uint8_t> samples;
  SDL_AudioCVT cvt{};
  const int built = SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq,
                                      deviceSpec.format, deviceSpec.channels, deviceSpec.freq);
  if (built == 0) {
    samples.assign(data, data + length);
  } else if (built > 0 && cvt.len_mult > 0) {
    std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) == 0) {
      work.resize(static_cast<size_t>(cvt.len_cvt));
      samples = std::move(work);
    }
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

const char* PlayingCueName() {
  if (device == 0) return nullptr;
  SDL_LockAudioDevice(device);
  const char* name = playing ? playing->fileName.c_str() : nullptr;
  SDL_UnlockAudioDevice(device);
  return name;
}
