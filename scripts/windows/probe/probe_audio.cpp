// Opens SDL audio the way the game does (one voice, 22050 Hz, signed 16-bit
// mono) and plays a quarter second of a tone. Exits 0 when a device opened,
// printing the driver; 2 when none did.
#include <SDL.h>

#include <cmath>
#include <cstdio>

int main(int, char**) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "SDL_InitSubSystem(AUDIO): %s\n", SDL_GetError());
    return 2;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    std::fprintf(stderr, "SDL_OpenAudioDevice: %s\n", SDL_GetError());
    return 2;
  }
  std::printf("audio driver %s, %d Hz, %d channels\n", SDL_GetCurrentAudioDriver(), have.freq,
              have.channels);
  static Sint16 tone[22050 / 4];
  const double step = 2 * 3.14159265358979 * 440 / 22050;
  for (int i = 0; i < int(sizeof tone / sizeof tone[0]); ++i) {
    tone[i] = Sint16(8000 * std::sin(i * step));
  }
  SDL_QueueAudio(device, tone, sizeof tone);
  SDL_PauseAudioDevice(device, 0);
  SDL_Delay(300);
  SDL_CloseAudioDevice(device);
  SDL_Quit();
  return 0;
}
