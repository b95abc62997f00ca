// Building blocks of the synthesised cues: a seeded noise source, filters,
// decaying modes, envelopes and the room. Everything runs at kSoundRate on
// float tracks, and nothing reads a clock or a random device, so the same
// calls give the same samples on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kSoundRate = 22050;
constexpr float kSoundPi = 3.14159265358979f;

using Track = std::vector<float>;

Track Silence(float seconds);
// The sample index of a time; negative times give 0.
size_t SampleAt(float seconds);

// xorshift32: small, fast and the same everywhere.
class Rng {
 public:
  explicit Rng(uint32_t seed);
  float Uniform();  // [0, 1)
  float Signed();   // [-1, 1)
  float Range(float lo, float hi);
  // Log-uniform, so a range of frequencies is covered evenly by ear.
  float LogRange(float lo, float hi);

 private:
  uint32_t state_;
};

// A smooth random wander in -1 .. 1: cosine-interpolated random targets,
// `rateHz` of them a second. For slow changes of level and pitch.
class Wander {
 public:
  Wander(float rateHz, uint32_t seed);
  float Step();

 private:
  Rng rng_;
  float step_, phase_ = 0, from_, to_;
};

// Second-order filter (the audio cookbook's forms), double state so that low
// corners stay stable.
class Biquad {
 public:
  static Biquad LowPass(float freq, float q = 0.7071f);
  static Biquad HighPass(float freq, float q = 0.7071f);
  // Peak gain 1 at `freq`.
  static Biquad BandPass(float freq, float q);
  float Step(float x);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_, z1_ = 0, z2_ = 0;
};

// A feedback comb with a fractional, movable delay: the hollow of a channel.
class Comb {
 public:
  explicit Comb(float maxDelaySeconds);
  float Step(float x, float delaySeconds, float feedback);

 private:
  std::vector<float> line_;
  size_t at_ = 0;
};

// One vibration mode of a struck body: frequency in Hz, time in seconds to
// fall to 1/e, linear amplitude.
struct Mode {
  float freq, decay, amp;
};

// Adds each mode as a sine from phase 0 decaying from `start`: the impulse
// response of the body, so the onset is as sharp as the modes make it.
// Modes at or above the Nyquist frequency are skipped.
void AddModes(Track& track, float start, const std::vector<Mode>& modes);

// Adds `filter`ed white noise under a linear rise over `attack` and an
// exponential fall with `decay` seconds to 1/e, cut after seven decays.
void AddNoiseBurst(Track& track, float start, float attack, float decay, float amp,
                   Biquad filter, Rng& rng);

// A piecewise-linear gain over time; before the first point and after the
// last the end values hold.
struct Breakpoint {
  float time, gain;
};
float GainAt(const std::vector<Breakpoint>& points, float time);

// A small hall: parallel combs into all-passes. Adds `wet` of the reverberant
// sound to the track; the tail beyond the track's end is dropped.
void AddRoom(Track& track, float wet, float decaySeconds, uint32_t seed);

// Scales so that the loudest quarter second has an RMS level of `loudestDb`
// from full scale, or less if the largest magnitude would pass `peakCap`.
void SetLoudness(Track& track, float loudestDb, float peakCap);
// Cosine fade to silence between two times; everything after `to` is zeroed.
void FadeOut(Track& track, float from, float to);
// Removes the mean and a sub-audible drift (a 20 Hz high-pass), which the
// speakers cannot play but which would use up head-room.
void RemoveRumbleBelowHearing(Track& track);
