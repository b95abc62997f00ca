/*
 * Turns the bytes of a WAV file into one channel of floats. LoadWav reads the whole file into
 * memory and hands it to ParseWav, which walks the chunks, checks the format and only then
 * converts the samples. A refusal returns false with a reason and leaves the caller's sound
 * untouched.
 */
#include "sound_wav.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Little-endian; the caller must make sure that four bytes are there. The top byte is widened to
// unsigned first, since shifting it as an int could run into the sign bit.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

struct Format {
  uint16_t code = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
};

bool Refuse(std::string& why, const char* reason) {
  why = reason;
  return false;
}

}  // namespace

bool ParseWav(const std::vector<uint8_t>& bytes, WavSound& sound, std::string& why) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return Refuse(why, "not a RIFF WAVE file");
  Format format;
  bool haveFormat = false, haveData = false;
  size_t dataAt = 0, dataBytes = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const size_t length = U32(bytes, at + 4), body = at + 8;
    // Subtracting on the right avoids a sum that could wrap; the loop condition guarantees that
    // body is within the file.
    if (length > bytes.size() - body) return Refuse(why, "a chunk runs past the end of the file");
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
      if (length < 16) return Refuse(why, "the format chunk is too short");
      format = {U16(bytes, body), U16(bytes, body + 2), U16(bytes, body + 14), U32(bytes, body + 4)};
      haveFormat = true;
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && !haveData) {
      dataAt = body;
      dataBytes = length;
      haveData = true;
    }
    // The padding may carry this one past the end, which simply ends the loop.
    at = body + length + (length & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat || !haveData) return Refuse(why, "no format or no data chunk");
  if (format.code != 1) return Refuse(why, "not PCM");
  if (format.channels < 1 || format.channels > 2) return Refuse(why, "not one or two channels");
  if (format.bits != 8 && format.bits != 16) return Refuse(why, "not 8 or 16 bits a sample");
  if (format.rate < 1000 || format.rate > 192000) return Refuse(why, "a sample rate out of range");

  const size_t width = format.bits / 8, frame = width * format.channels;
  const size_t frames = dataBytes / frame;  // a torn last frame is dropped
  sound.rate = static_cast<int>(format.rate);
  sound.samples.assign(frames, 0.0f);
  for (size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (size_t c = 0; c < format.channels; ++c) {
      size_t at = dataAt + i * frame + c * width;
      // 8-bit samples are unsigned around 128 and 16-bit ones are signed: a byte of 192 and a word
      // of 16384 both become 0.5.
      sum += width == 1 ? (static_cast<int>(bytes[at]) - 128) / 128.0f
                        : static_cast<int16_t>(U16(bytes, at)) / 32768.0f;
    }
    sound.samples[i] = sum / format.channels;
  }
  return true;
}

bool LoadWav(const std::string& path, WavSound& sound, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refuse(why, "cannot be opened");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return ParseWav(bytes, sound, why);
}
