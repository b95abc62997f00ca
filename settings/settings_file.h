// "Torvik.cfg": the 13-byte settings file shared by the game and config.
//
//   offset 0  1 byte  soundOn (1 on, 0 off)
//   offset 1  4 bytes resolutionIndex, signed little-endian
//   offset 5  4 bytes bitDepthIndex
//   offset 9  4 bytes refreshIndex
//
// No header, no padding. Both programs read it through ParseSettings, which
// fills only the fields the bytes hold: the game starts from out-of-range
// values (so missing fields take the table fallbacks and sound is off), config
// starts from its defaults (so missing fields keep them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr const char* kSettingsFileName = "Torvik.cfg";
inline constexpr size_t kSettingsFileSize = 13;

struct Settings {
  uint8_t soundOn = 1;
  int32_t resolutionIndex = 2;
  int32_t bitDepthIndex = 1;
  int32_t refreshIndex = 3;
};

// Sound on, 1024x768, 32 bits, 75 Hz.
inline constexpr Settings kDefaultSettings{};

// Fills the fields that `size` bytes hold (bytes past 13 are ignored);
// returns how many of the four fields were present.
int ParseSettings(const uint8_t* bytes, size_t size, Settings& settings);

void EncodeSettings(const Settings& settings, uint8_t out[kSettingsFileSize]);

enum class SettingsReadResult { Read, CannotOpen };

// Reads up to 13 bytes of `path` into `settings` through ParseSettings. A
// directory or an unreadable file is CannotOpen.
SettingsReadResult ReadSettingsFile(const char* path, Settings& settings);

// Writes the 13 bytes atomically: a temporary file in the same folder, then a
// rename, so a reader never sees a half-written file. On failure returns false
// and puts the reason (strerror text) into *error.
bool WriteSettingsFile(const char* path, const Settings& settings, std::string* error);

// The index tables; any other index takes the fallback named.
struct DisplaySize {
  int width;
  int height;
};
DisplaySize ResolutionForIndex(int32_t index);  // fallback 1024 x 768
int ColourDepthForIndex(int32_t index);         // 16 or 32, fallback 32
int RefreshRateForIndex(int32_t index);         // Hz, 0 = default; fallback 75
