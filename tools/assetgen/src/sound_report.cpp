/*
 * Measures the .wav cues and prints the figures as a table. PrintSoundReport loads each file and
 * hands its samples to MeasureSound, which takes length, peak and level from the samples
 * themselves and the remaining figures from AveragedSpectrum, which runs Fft on each frame.
 * StretchLevelDb stands apart from the table and gives the level of one span of time.
 */
#include "sound_report.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>

#include "sound_wav.h"

namespace {

constexpr double kPiD = 3.141592653589793;

// In-place radix-2 FFT; the size is a power of two.
void Fft(std::vector<std::complex<double>>& x) {
  const size_t n = x.size();
  // Puts the input in bit-reversed order, which the in-place passes below need. j is i with its
  // bits mirrored: for n = 8, 1 pairs with 4 and 3 with 6. Testing i < j swaps each pair once;
  // without it the second swap would undo the first.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Each pass joins neighbouring transforms of len / 2 into one of len, until a single one spans
  // the whole array.
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * kPiD / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < len / 2; ++k) {
        std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
        x[i + k] = a + b;
        x[i + k + len / 2] = a - b;
        w *= step;
      }
    }
  }
}

// Takes a mean square, not an amplitude, hence 10 and not 20: 0.25 gives about -6 dB. Zero gets a
// floor of -200 instead of minus infinity.
double Db(double power) { return power > 0 ? 10 * std::log10(power) : -200; }

}  // namespace

std::vector<double> AveragedSpectrum(const std::vector<float>& samples) {
  constexpr int n = kReportFrame, hop = n / 2;
  std::vector<double> window(n), power(n / 2 + 1, 0.0);
  // Dividing by n, not n - 1, makes windows half a frame apart add up to exactly 1.
  for (int i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * kPiD * i / n);
  std::vector<std::complex<double>> frame(n);
  const long long size = static_cast<long long>(samples.size());
  // Starts are signed because the first is -1024. With 1000 samples the frames start at -1024 and
  // 0, so each sample falls in two of them.
  for (long long start = -hop; start < size; start += hop) {
    for (int i = 0; i < n; ++i) {
      long long at = start + i;
      frame[i] = at >= 0 && at < size ? samples[at] * window[i] : 0.0;
    }
    Fft(frame);
    // The sum is not divided by the number of frames, so it grows with the length of the sound;
    // only ratios of bins compare between cues. For real input the bins above n / 2 mirror those
    // below.
    for (int k = 0; k <= n / 2; ++k) power[k] += std::norm(frame[k]);
  }
  return power;
}

SoundFigures MeasureSound(const std::vector<float>& samples, int rate) {
  SoundFigures f;
  if (samples.empty() || rate <= 0) return f;
  f.seconds = static_cast<double>(samples.size()) / rate;
  double squares = 0;
  for (float v : samples) {
    f.peak = std::max(f.peak, static_cast<double>(std::fabs(v)));
    squares += static_cast<double>(v) * v;
  }
  f.rmsDb = Db(squares / static_cast<double>(samples.size()));

  const std::vector<double> power = AveragedSpectrum(samples);
  const size_t last = power.size() - 1;
  const double binHz = static_cast<double>(rate) / kReportFrame;
  double total = 0, below200 = 0, above2k = 0, above4k = 0, weighted = 0;
  // Starts at bin 1 to keep the mean out; on a tie the lower bin stays.
  size_t top = 1;
  for (size_t k = 1; k <= last; ++k) {
    const double hz = static_cast<double>(k) * binHz, p = power[k];
    total += p;
    weighted += hz * p;
    if (hz < 200) below200 += p;
    if (hz >= 2000) above2k += p;
    if (hz >= 4000) above4k += p;
    if (p > power[top]) top = k;
  }
  // Silence leaves here with its length, peak and level set and the spectral figures at 0, which
  // avoids dividing by zero.
  if (total <= 0) return f;
  f.shareBelow200 = below200 / total;
  f.shareAbove2k = above2k / total;
  f.shareAbove4k = above4k / total;
  f.centroidHz = weighted / total;
  double peakEnergy = power[top];
  if (top > 1) peakEnergy += power[top - 1];
  if (top < last) peakEnergy += power[top + 1];
  f.topPeakShare = peakEnergy / total;
  f.topPeakHz = static_cast<double>(top) * binHz;
  return f;
}

double StretchLevelDb(const std::vector<float>& samples, int rate, double from, double to) {
  if (rate <= 0 || to <= from) return -200;
  // The span is clamped to the samples that exist, and the mean is taken over those alone: at a
  // rate of 1000, 0.5 to 2 s of a 1500-sample sound covers samples 500 to 1499.
  const size_t a = static_cast<size_t>(std::max(0.0, from * rate)),
               b = std::min(samples.size(), static_cast<size_t>(std::max(0.0, to * rate)));
  if (b <= a) return -200;
  double squares = 0;
  for (size_t i = a; i < b; ++i) squares += static_cast<double>(samples[i]) * samples[i];
  return Db(squares / static_cast<double>(b - a));
}

bool PrintSoundReport(const std::string& dataDir, FILE* out) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty listing instead of an
  // exception, and the report then returns false.
  for (const auto& entry : fs::directory_iterator(fs::path(dataDir) / "sounds", error))
    if (entry.path().extension() == ".wav") files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the rows of two reports comparable.
  std::sort(files.begin(), files.end());
  std::fprintf(out,
               "| cue | seconds | peak | level dBFS | < 200 Hz | >= 2 kHz | >= 4 kHz | "
               "centroid Hz | strongest peak | at Hz |\n"
               "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  bool ok = !files.empty();
  for (const fs::path& path : files) {
    WavSound sound;
    std::string why;
    const std::string name = path.filename().string();
    if (!LoadWav(path.string(), sound, why)) {
      std::fprintf(out, "| %s | refused: %s |\n", name.c_str(), why.c_str());
      // A refused file fails the report as a whole, but the remaining files are still measured.
      ok = false;
      continue;
    }
    SoundFigures f = MeasureSound(sound.samples, sound.rate);
    std::fprintf(out, "| %s | %.2f | %.3f | %.1f | %.1f %% | %.1f %% | %.1f %% | %.0f | %.1f %% | %.0f |\n",
                 name.c_str(), f.seconds, f.peak, f.rmsDb, 100 * f.shareBelow200,
                 100 * f.shareAbove2k, 100 * f.shareAbove4k, f.centroidHz, 100 * f.topPeakShare,
                 f.topPeakHz);
  }
  if (files.empty()) std::fprintf(stderr, "assetgen: no .wav in %s/sounds\n", dataDir.c_str());
  return ok;
}
