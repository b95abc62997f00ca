// The eight sound cues, synthesised: noise through resonant filters for wood
// and metal knocks, filtered noise for rolling, buzzing tones for the
// pinsetter's motor. 22050 Hz, 16-bit mono PCM.
#include <cmath>
#include <cstdint>

#include "output.h"

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 2 * kPi;

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {  // -1 .. 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) * (2.0f / 16777216.0f) - 1;
  }
  float Uniform() { return (Next() + 1) / 2; }

 private:
  uint32_t state_;
};

// Two-pole resonator: rings at `freq` with the given bandwidth.
class Resonator {
 public:
  Resonator(float freq, float bandwidth) {
    float r = std::exp(-kPi * bandwidth / kRate);
    a1_ = 2 * r * std::cos(kTwoPi * freq / kRate);
    a2_ = -r * r;
    gain_ = (1 - r * r) / 2;
  }
  float Step(float x) {
    float y = gain_ * x + a1_ * y1_ + a2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float a1_, a2_, gain_, y1_ = 0, y2_ = 0;
};

class LowPass {
 public:
  explicit LowPass(float freq) : k_(1 - std::exp(-kTwoPi * freq / kRate)) {}
  float Step(float x) { return y_ += k_ * (x - y_); }

 private:
  float k_, y_ = 0;
};

std::vector<float> Silence(float seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

// A knock: a short noise burst ringing a resonator, added at `start` seconds.
void Knock(std::vector<float>& out, float start, float freq, float bandwidth, float decay,
           float amp, uint32_t seed) {
  Noise noise(seed);
  Resonator res(freq, bandwidth);
  size_t begin = static_cast<size_t>(start * kRate);
  size_t len = static_cast<size_t>(decay * 6 * kRate);
  for (size_t i = 0; i < len && begin + i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float excite = t < 0.004f ? noise.Next() : 0.0f;
    out[begin + i] += amp * res.Step(excite * 40) * std::exp(-t / decay);
  }
}

// A low thump: a sine falling in pitch.
void Thump(std::vector<float>& out, float start, float freq, float decay, float amp) {
  size_t begin = static_cast<size_t>(start * kRate);
  float phase = 0;
  for (size_t i = 0; begin + i < out.size() && i < static_cast<size_t>(decay * 8 * kRate); ++i) {
    float t = static_cast<float>(i) / kRate;
    phase += kTwoPi * freq * (1 + 1.5f * std::exp(-t / 0.015f)) / kRate;
    out[begin + i] += amp * std::sin(phase) * std::exp(-t / decay) * std::min(1.0f, t * 2000);
  }
}

// Rolling: low-passed noise with a slow wobble of the ball's turn.
void Roll(std::vector<float>& out, float start, float end, float cutoff, float amp, float wobble,
          uint32_t seed) {
  Noise noise(seed);
  LowPass lp1(cutoff), lp2(cutoff);
  size_t b = static_cast<size_t>(start * kRate),
         e = std::min(out.size(), static_cast<size_t>(end * kRate));
  for (size_t i = b; i < e; ++i) {
    float t = static_cast<float>(i - b) / kRate, left = static_cast<float>(e - i) / kRate;
    float env = std::min(1.0f, t / 0.08f) * std::min(1.0f, left / 0.6f);
    float turn = 1 + 0.35f * std::sin(kTwoPi * wobble * t) * std::sin(kTwoPi * 0.7f * t + 1);
    out[i] += amp * env * turn * lp2.Step(lp1.Step(noise.Next())) * 6;
  }
}

// The pinsetter's motor: a buzzing tone gliding between two pitches.
void Motor(std::vector<float>& out, float start, float end, float f0, float f1, float amp) {
  size_t b = static_cast<size_t>(start * kRate),
         e = std::min(out.size(), static_cast<size_t>(end * kRate));
  float phase = 0;
  LowPass lp(700), lp2(1400);
  for (size_t i = b; i < e; ++i) {
    float t = static_cast<float>(i - b) / (e - b);
    phase += kTwoPi * (f0 + (f1 - f0) * t) / kRate;
    float saw = std::fmod(phase / kTwoPi, 1.0f) * 2 - 1;
    float env = std::min(1.0f, t * 12) * std::min(1.0f, (1 - t) * 10);
    out[i] += amp * env * lp2.Step(lp.Step(saw + 0.3f * std::sin(phase * 3)));
  }
}

void Normalise(std::vector<float>& s, float peak) {
  float max = 0;
  for (float v : s) max = std::max(max, std::fabs(v));
  if (max > 0)
    for (float& v : s) v *= peak / max;
}

std::vector<float> Strike() {
  auto s = Silence(2.0f);
  Thump(s, 0, 90, 0.05f, 0.9f);
  Knock(s, 0, 700, 300, 0.03f, 1.0f, 1);
  Noise pick(7);
  // Pins clattering: dense at first, thinning out as they settle.
  float t = 0.01f;
  for (int i = 0; i < 70 && t < 1.6f; ++i) {
    float amp = 0.9f * std::exp(-t / 0.5f) * (0.5f + 0.5f * pick.Uniform());
    Knock(s, t, 900 + 1900 * pick.Uniform(), 60 + 80 * pick.Uniform(),
          0.02f + 0.03f * pick.Uniform(), amp, 100 + i);
    if (i % 4 == 0) Thump(s, t, 140 + 80 * pick.Uniform(), 0.03f, amp * 0.5f);
    t += 0.004f + 0.05f * pick.Uniform() * (t + 0.1f);
  }
  Roll(s, 0.05f, 1.9f, 500, 0.35f, 9, 3);
  Normalise(s, 0.9f);
  return s;
}

std::vector<float> Rolling() {
  auto s = Silence(3.6f);
  Thump(s, 0, 70, 0.04f, 0.7f);
  Knock(s, 0, 320, 120, 0.03f, 0.5f, 11);
  Roll(s, 0.02f, 3.6f, 260, 0.6f, 5, 12);
  Roll(s, 0.02f, 3.6f, 1200, 0.08f, 5, 13);
  Normalise(s, 0.75f);
  return s;
}

std::vector<float> Gutter() {
  auto s = Silence(2.2f);
  Thump(s, 0, 110, 0.06f, 0.8f);
  Knock(s, 0, 420, 40, 0.08f, 0.8f, 21);
  Knock(s, 0.003f, 1150, 60, 0.05f, 0.4f, 22);
  // A hollow roll in the channel.
  Noise noise(23);
  Resonator hollow(480, 90), hollow2(760, 120);
  for (size_t i = static_cast<size_t>(0.05f * kRate); i < s.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float env = std::min(1.0f, (t - 0.05f) / 0.1f) * std::min(1.0f, (2.2f - t) / 0.8f);
    float x = noise.Next();
    s[i] += 0.5f * env * (hollow.Step(x) + 0.6f * hollow2.Step(x)) * 3;
  }
  Roll(s, 0.05f, 2.2f, 200, 0.4f, 6, 24);
  Normalise(s, 0.8f);
  return s;
}

std::vector<float> Step() {
  auto s = Silence(0.3f);
  Thump(s, 0, 65, 0.035f, 1.0f);
  Noise noise(31);
  LowPass lp(3000);
  for (size_t i = 0; i < s.size(); ++i) {  // shoe scuff on wood
    float t = static_cast<float>(i) / kRate;
    float x = noise.Next();
    s[i] += 0.12f * (x - lp.Step(x)) * std::exp(-t / 0.06f);
  }
  Knock(s, 0.002f, 350, 150, 0.02f, 0.3f, 32);
  Normalise(s, 0.7f);
  return s;
}

std::vector<float> BallReturn() {
  auto s = Silence(1.8f);
  // The ball rumbling up the return track, then knocking onto the rack.
  Roll(s, 0, 1.25f, 180, 0.5f, 4, 41);
  Knock(s, 1.2f, 260, 50, 0.07f, 0.9f, 42);
  Knock(s, 1.2f, 900, 120, 0.03f, 0.5f, 43);
  Thump(s, 1.2f, 95, 0.05f, 0.6f);
  Knock(s, 1.42f, 280, 60, 0.05f, 0.4f, 44);
  Roll(s, 1.25f, 1.8f, 300, 0.15f, 6, 45);
  Normalise(s, 0.8f);
  return s;
}

std::vector<float> HitTrigger() {
  auto s = Silence(0.7f);
  Thump(s, 0, 75, 0.07f, 0.9f);  // into the pit cushion
  Roll(s, 0, 0.25f, 150, 0.4f, 3, 51);
  Knock(s, 0.12f, 1800, 200, 0.012f, 0.6f, 52);  // the trigger's switch
  Knock(s, 0.16f, 520, 90, 0.04f, 0.5f, 53);
  Normalise(s, 0.8f);
  return s;
}

std::vector<float> SweeperBack() {
  auto s = Silence(1.1f);
  Motor(s, 0, 0.9f, 95, 120, 0.5f);
  Knock(s, 0.88f, 620, 25, 0.08f, 0.9f, 61);  // the bar reaching the back
  Knock(s, 0.88f, 1480, 35, 0.06f, 0.6f, 62);
  Thump(s, 0.88f, 120, 0.04f, 0.4f);
  Normalise(s, 0.8f);
  return s;
}

std::vector<float> SweeperOut() {
  auto s = Silence(1.0f);
  Motor(s, 0, 0.8f, 130, 90, 0.5f);
  Knock(s, 0.78f, 430, 30, 0.07f, 0.8f, 71);  // latching up
  Knock(s, 0.8f, 1900, 60, 0.03f, 0.4f, 72);
  Thump(s, 0.78f, 100, 0.04f, 0.4f);
  Normalise(s, 0.8f);
  return s;
}

}  // namespace

void MakeSounds(Output& out) {
  out.Sound("sounds/strike.wav", Strike(), kRate);
  out.Sound("sounds/ballreturn.wav", BallReturn(), kRate);
  out.Sound("sounds/step.wav", Step(), kRate);
  out.Sound("sounds/hittrigger.wav", HitTrigger(), kRate);
  out.Sound("sounds/rolling.wav", Rolling(), kRate);
  out.Sound("sounds/gutter.wav", Gutter(), kRate);
  out.Sound("sounds/pinsweeperback.wav", SweeperBack(), kRate);
  out.Sound("sounds/pinsweeperout.wav", SweeperOut(), kRate);
}
