/*
 * Converts the 13-byte settings record to and from Settings and turns its stored indices into
 * display values. Reading runs from ReadSettingsFile through ParseSettings to ReadInt32, and
 * writing from WriteSettingsFile through EncodeSettings to WriteInt32. Neither path checks the
 * indices, so a Settings can hold any int32 value; range is dealt with only in the three ForIndex
 * lookups.
 */
#include "settings/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/atomic_file.h"

namespace {

// Each byte is widened to uint32_t first, because a byte of 0x80 or more shifted left by 24 would
// not fit an int. FF FF FF FF comes back as -1.
int32_t ReadInt32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

void WriteInt32(uint8_t* p, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  p[0] = v & 0xFF;
  p[1] = (v >> 8) & 0xFF;
  p[2] = (v >> 16) & 0xFF;
  p[3] = (v >> 24) & 0xFF;
}

}  // namespace

int ParseSettings(const uint8_t* bytes, size_t size, Settings& settings) {
  int fields = 0;
  if (size >= 1) {
    settings.soundOn = bytes[0];
    ++fields;
  }
  int32_t* const indices[3] = {&settings.resolutionIndex, &settings.bitDepthIndex,
                               &settings.refreshIndex};
  for (int i = 0; i < 3; ++i) {
    // The offsets are 1, 5 and 9. A 7-byte file holds the first index (it needs 5 bytes) but not
    // the second (it needs 9), so the result is 2 fields.
    const size_t offset = 1 + 4 * static_cast<size_t>(i);
    if (size < offset + 4) break;
    *indices[i] = ReadInt32(bytes + offset);
    ++fields;
  }
  return fields;
}

void EncodeSettings(const Settings& settings, uint8_t out[kSettingsFileSize]) {
  out[0] = settings.soundOn;
  WriteInt32(out + 1, settings.resolutionIndex);
  WriteInt32(out + 5, settings.bitDepthIndex);
  WriteInt32(out + 9, settings.refreshIndex);
}

SettingsReadResult ReadSettingsFile(const char* path, Settings& settings) {
  uint8_t bytes[kSettingsFileSize];
  size_t size = 0;
  if (!ReadFilePrefix(path, bytes, sizeof bytes, &size)) return SettingsReadResult::CannotOpen;
  // The field count is dropped: an empty file that opens is still Read, with settings left as the
  // caller filled it.
  ParseSettings(bytes, size, settings);
  return SettingsReadResult::Read;
}

bool WriteSettingsFile(const char* path, const Settings& settings, std::string* error) {
  uint8_t bytes[kSettingsFileSize];
  EncodeSettings(settings, bytes);
  return WriteFileAtomically(path, bytes, sizeof bytes, error);
}

DisplaySize ResolutionForIndex(int32_t index) {
  static constexpr DisplaySize kSizes[6] = {{640, 480},   {800, 600},   {1024, 768},
                                            {1152, 864},  {1280, 1024}, {1600, 1200}};
  if (index < 0 || index > 5) return {1024, 768};
  return kSizes[index];
}

int ColourDepthForIndex(int32_t index) { return index == 0 ? 16 : 32; }

int RefreshRateForIndex(int32_t index) {
  static constexpr int kRates[8] = {60, 70, 72, 75, 85, 100, 120, 0};
  if (index < 0 || index > 7) return 75;
  return kRates[index];
}
