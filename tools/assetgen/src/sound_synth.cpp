/*
 * Builds sound tracks sample by sample: decaying tones and noise bursts are added onto an existing
 * track, while the room, high-pass, fade and loudness passes rework a whole one. Random numbers,
 * wanders and filters keep their state between steps, so results depend on the order of the calls
 * and a filter has to see its samples in time order. Loudness belongs after the passes that change
 * the level, because it measures the track as it stands, peaks and room tail included.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>

Track Silence(float seconds) { return Track(SampleAt(seconds), 0.0f); }

size_t SampleAt(float seconds) {
  return seconds <= 0 ? 0 : static_cast<size_t>(std::lround(seconds * kSoundRate));
}

// The odd multiplier maps different seeds to different states, so exactly one seed lands on 0 and
// needs the replacement below.
Rng::Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
  if (state_ == 0) state_ = 1;  // xorshift never leaves 0
  for (int i = 0; i < 4; ++i) Uniform();
}

float Rng::Uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The upper 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
  // can't produce 1.
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

float Rng::Signed() { return Uniform() * 2 - 1; }

float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

float Rng::LogRange(float lo, float hi) {
  // Both bounds must be positive. With 100 and 400, a draw of 0.5 gives 200, the geometric middle.
  return lo * std::exp(std::log(hi / lo) * Uniform());
}

// The two targets are drawn from rng_, which works because rng_ is declared, and so initialised,
// before them.
Wander::Wander(float rateHz, uint32_t seed)
    : rng_(seed), step_(rateHz / kSoundRate), from_(rng_.Signed()), to_(rng_.Signed()) {}

float Wander::Step() {
  phase_ += step_;
  // A single subtraction brings the phase back below 1 as long as rateHz doesn't exceed
  // kSoundRate. The old target becomes the new start, so the curve has no jump.
  if (phase_ >= 1) {
    phase_ -= 1;
    from_ = to_;
    to_ = rng_.Signed();
  }
  float blend = (1 - std::cos(kSoundPi * phase_)) / 2;
  return from_ + (to_ - from_) * blend;
}

namespace {

struct Corner {
  double cosW, alpha;
};

// The clamp holds the corner between 1 Hz and 0.49 of the sample rate. There the sine is positive,
// so with a positive q alpha is too, which keeps the filters stable.
Corner CornerOf(float freq, float q) {
  double f = std::clamp(static_cast<double>(freq), 1.0, 0.49 * kSoundRate);
  double w = 2 * 3.141592653589793 * f / kSoundRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

// Dividing by a0 once here makes the leading feedback coefficient 1, so Step needs no division.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::LowPass(float freq, float q) {
  Corner c = CornerOf(freq, q);
  return Biquad((1 - c.cosW) / 2, 1 - c.cosW, (1 - c.cosW) / 2, 1 + c.alpha, -2 * c.cosW,
                1 - c.alpha);
}

// The three input coefficients add up to 0, so a constant input dies away to nothing;
// RemoveRumbleBelowHearing relies on this to take out the mean.
Biquad Biquad::HighPass(float freq, float q) {
  Corner c = CornerOf(freq, q);
  return Biquad((1 + c.cosW) / 2, -(1 + c.cosW), (1 + c.cosW) / 2, 1 + c.alpha, -2 * c.cosW,
                1 - c.alpha);
}

Biquad Biquad::BandPass(float freq, float q) {
  Corner c = CornerOf(freq, q);
  return Biquad(c.alpha, 0, -c.alpha, 1 + c.alpha, -2 * c.cosW, 1 - c.alpha);
}

float Biquad::Step(float x) {
  double y = b0_ * x + z1_;
  // This line needs the previous z2_, so it must run before z2_ is replaced.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

Comb::Comb(float maxDelaySeconds) : line_(SampleAt(maxDelaySeconds) + 2, 0.0f) {}

float Comb::Step(float x, float delaySeconds, float feedback) {
  const size_t n = line_.size();
  float delay = std::clamp(delaySeconds * kSoundRate, 1.0f, static_cast<float>(n - 2));
  size_t whole = static_cast<size_t>(delay);
  float frac = delay - static_cast<float>(whole);
  // Reads two neighbouring samples and blends them by the fraction, so the delay can glide without
  // stepping. The upper clamp of n - 2 keeps the older read, one slot further back, inside the
  // ring.
  float a = line_[(at_ + n - whole) % n], b = line_[(at_ + n - whole - 1) % n];
  float y = x + feedback * (a + (b - a) * frac);
  at_ = (at_ + 1) % n;
  line_[at_] = y;
  return y;
}

void AddModes(Track& track, float start, const std::vector<Mode>& modes) {
  const size_t begin = SampleAt(start);
  for (const Mode& m : modes) {
    if (m.freq <= 0 || m.freq >= 0.5f * kSoundRate || m.decay <= 0) continue;
    // y[n] = r^n sin(w n) by its two-term recurrence, until -80 dB.
    const double w = 2 * 3.141592653589793 * m.freq / kSoundRate;
    const double r = std::exp(-1.0 / (m.decay * kSoundRate));
    const double c1 = 2 * r * std::cos(w), c2 = -r * r;
    // After 9.2 decay times the level is e^-9.2, about 0.0001 of the start.
    const size_t len = static_cast<size_t>(9.2 * m.decay * kSoundRate);
    double y1 = 0, y2 = 0;
    for (size_t i = 0; i < len && begin + i < track.size(); ++i) {
      // The first pass gives 0 from the zeroed history. The second sets r sin(w) directly, as the
      // recurrence alone would stay at 0 for ever.
      double y = i == 1 ? r * std::sin(w) : c1 * y1 + c2 * y2;
      track[begin + i] += static_cast<float>(m.amp * y);
      y2 = y1;
      y1 = y;
    }
  }
}

// The filter is taken by value, so the caller's copy keeps its state. The generator is shared and
// advances once per sample written, so changing a burst's length changes what later calls draw
// from it.
void AddNoiseBurst(Track& track, float start, float attack, float decay, float amp,
                   Biquad filter, Rng& rng) {
  const size_t begin = SampleAt(start);
  const size_t len = SampleAt(attack + 7 * decay);
  for (size_t i = 0; i < len && begin + i < track.size(); ++i) {
    float t = static_cast<float>(i) / kSoundRate;
    // A zero attack goes straight to the decay and never reaches the division.
    float env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    track[begin + i] += amp * env * filter.Step(rng.Signed());
  }
}

// Points must be in time order. Between (0.05, 0) and (0.15, 0.1), a time of 0.1 gives 0.05. Two
// points at the same time make a jump: the earlier gain holds at that moment, the later one just
// after. No points means a gain of 1.
float GainAt(const std::vector<Breakpoint>& points, float time) {
  if (points.empty()) return 1;
  if (time <= points.front().time) return points.front().gain;
  for (size_t i = 1; i < points.size(); ++i) {
    const Breakpoint &a = points[i - 1], &b = points[i];
    if (time <= b.time) {
      float span = b.time - a.time;
      return span <= 0 ? b.gain : a.gain + (b.gain - a.gain) * (time - a.time) / span;
    }
  }
  return points.back().gain;
}

void AddRoom(Track& track, float wet, float decaySeconds, uint32_t seed) {
  // Comb delays near 30-45 ms, mutually far from simple ratios, so the hall
  // rings with no pitch of its own.
  const float combMs[4] = {29.7f, 37.1f, 41.1f, 43.7f};
  Rng rng(seed);
  std::vector<float> sum(track.size(), 0.0f);
  Biquad air = Biquad::LowPass(4500);
  std::vector<float> input(track.size());
  for (size_t i = 0; i < track.size(); ++i) input[i] = air.Step(track[i]);
  for (float ms : combMs) {
    const size_t delay = SampleAt(ms * (1 + 0.03f * rng.Signed()) / 1000);
    // Chosen so that the loop falls by 60 dB in decaySeconds: a 30 ms delay with a 1.2 s decay
    // gives about 0.84, and 40 trips round bring that to 0.001.
    const float feedback = std::pow(10.0f, -3.0f * delay / (decaySeconds * kSoundRate));
    std::vector<float> line(delay, 0.0f);
    float damp = 0;
    for (size_t i = 0; i < track.size(); ++i) {
      // The slot still holds what was written `delay` samples ago, so it must be read before it is
      // overwritten.
      float out = line[i % delay];
      damp += 0.55f * (out - damp);  // the walls soak up the highs first
      line[i % delay] = input[i] + feedback * damp;
      sum[i] += out / 4;
    }
  }
  const float allpassMs[2] = {5.0f, 1.7f};
  for (float ms : allpassMs) {
    const size_t delay = SampleAt(ms / 1000);
    std::vector<float> line(delay, 0.0f);
    for (size_t i = 0; i < sum.size(); ++i) {
      float delayed = line[i % delay];
      // The same 0.7 feeds back here and forward with a minus sign below. That pairing leaves the
      // level of each frequency alone and only smears the echoes in time.
      float v = sum[i] + 0.7f * delayed;
      line[i % delay] = v;
      sum[i] = delayed - 0.7f * v;
    }
  }
  for (size_t i = 0; i < track.size(); ++i) track[i] += wet * sum[i];
}

void SetLoudness(Track& track, float loudestDb, float peakCap) {
  const size_t window = std::min(track.size(), SampleAt(0.25f));
  if (window == 0) return;
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < track.size(); ++i) {
    sum += static_cast<double>(track[i]) * track[i];
    // Keeps a running sum of squares over the window instead of adding it up afresh for each
    // position. Only full windows count, and a track under a quarter second is one window.
    if (i >= window) sum -= static_cast<double>(track[i - window]) * track[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum / static_cast<double>(window));
  }
  float peak = 0;
  for (float v : track) peak = std::max(peak, std::fabs(v));
  // A silent track is left as it is, which also avoids dividing by 0.
  if (loudest <= 0 || peak <= 0) return;
  double gain = std::pow(10.0, loudestDb / 20.0) / std::sqrt(loudest);
  // The smaller gain wins. For -15 dB, a loudest RMS of 0.1 asks for 1.78, but a peak of 0.6 under
  // a cap of 0.89 allows only 1.48.
  gain = std::min(gain, static_cast<double>(peakCap / peak));
  for (float& v : track) v = static_cast<float>(v * gain);
}

void FadeOut(Track& track, float from, float to) {
  // The clamps give a <= b <= size even if `to` comes before `from`. With a equal to b the loop is
  // skipped, so its division never sees 0.
  const size_t a = std::min(SampleAt(from), track.size()),
               b = std::min(std::max(SampleAt(to), a), track.size());
  for (size_t i = a; i < b; ++i) {
    float x = static_cast<float>(i - a) / static_cast<float>(b - a);
    track[i] *= (1 + std::cos(kSoundPi * x)) / 2;
  }
  for (size_t i = b; i < track.size(); ++i) track[i] = 0;
}

void RemoveRumbleBelowHearing(Track& track) {
  Biquad highPass = Biquad::HighPass(20);
  for (float& v : track) v = highPass.Step(v);
}
