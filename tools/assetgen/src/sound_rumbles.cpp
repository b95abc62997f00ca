#include "sound_rumbles.h"

#include <algorithm>
#include <cmath>

#include "sound_impacts.h"

namespace {

// Gain that brings white noise band-limited to `width` Hz back to the
// loudness of the full band, so the shapes' levels mean the same across bands.
float BandGain(float width) { return std::sqrt(0.5f * kSoundRate / std::max(width, 10.0f)); }

// Short ramps at both ends of a stretch of continuous sound, against clicks.
float EdgeGain(float t, float start, float end) {
  return std::clamp(std::min(t - start, end - t) / 0.02f, 0.0f, 1.0f);
}

// The bumps of the surface: tiny knocks at random moments, `perSecond` on average.
void AddGrit(Track& track, const RollShape& shape, Rng& rng) {
  if (shape.gritPerSecond <= 0) return;
  float t = shape.start;
  while (true) {
    t += -std::log(1 - rng.Uniform()) / shape.gritPerSecond;
    if (t >= shape.end) break;
    float amp = shape.gritAmp * GainAt(shape.level, t) * rng.Range(0.3f, 1.0f) *
                EdgeGain(t, shape.start, shape.end);
    AddWoodKnock(track, t, amp, 700, 3500, rng);
  }
}

}  // namespace

void AddRoll(Track& track, const RollShape& shape) {
  Rng rng(shape.seed);
  Wander texture(3.5f, shape.seed + 1), sway(0.7f, shape.seed + 2), hollowDrift(1.3f, shape.seed + 3);
  Biquad high = Biquad::HighPass(shape.bodyLow), low1 = Biquad::LowPass(shape.bodyHigh),
         low2 = Biquad::LowPass(shape.bodyHigh);
  Biquad hissHigh = Biquad::HighPass(1500), hissLow = Biquad::LowPass(7000);
  std::vector<Biquad> colours;
  float colourGain = 0;
  for (float f : shape.resonances) {
    colours.push_back(Biquad::BandPass(f, shape.resonanceQ));
    colourGain += 1 / (BandGain(f / shape.resonanceQ) * BandGain(f / shape.resonanceQ));
  }
  colourGain = colours.empty() ? 0 : shape.resonanceMix / std::sqrt(colourGain);
  const float coreGain = BandGain(shape.bodyHigh - shape.bodyLow), hissGain = BandGain(5500);
  Comb hollow(0.02f);
  const float hollowGain = std::sqrt(1 - shape.hollowFeedback * shape.hollowFeedback);

  const size_t b = SampleAt(shape.start), e = std::min(track.size(), SampleAt(shape.end));
  for (size_t i = b; i < e; ++i) {
    const float t = static_cast<float>(i) / kSoundRate, local = t - shape.start;
    const float n = rng.Signed();
    float v = coreGain * low2.Step(low1.Step(high.Step(n)));
    // Its own noise: fed the core's, the resonances would cancel the core
    // where their phases turn opposite.
    const float m = rng.Signed();
    float colour = 0;
    for (Biquad& c : colours) colour += c.Step(m);
    v += colourGain * colour;
    if (shape.hollowDelay > 0)
      v = hollowGain * hollow.Step(v, shape.hollowDelay * (1 + 0.12f * hollowDrift.Step()),
                                   shape.hollowFeedback);
    v += shape.hiss * hissGain * hissLow.Step(hissHigh.Step(rng.Signed()));
    // The holes come round once a revolution: a short swell of the rumble.
    float turn = std::pow(0.5f + 0.5f * std::cos(2 * kSoundPi * shape.revolutionHz * local), 12.0f);
    float gain = (1 + 0.3f * texture.Step()) * (1 + 0.15f * sway.Step()) *
                 (1 - shape.holeDepth + shape.holeDepth * 4 * turn);
    track[i] += GainAt(shape.level, t) * EdgeGain(t, shape.start, shape.end) * gain * v;
  }
  AddGrit(track, shape, rng);
}

void AddMotor(Track& track, const MotorShape& shape) {
  Rng rng(shape.seed);
  Wander wobble(4, shape.seed + 1), whineSway(7, shape.seed + 2), linkJitter(23, shape.seed + 3),
      meshJitter(40, shape.seed + 4);
  Biquad humTop = Biquad::LowPass(1800), rattleBand = Biquad::BandPass(2600, 0.9f),
         hissBand = Biquad::HighPass(3000), groan = Biquad::BandPass(220, 1.2f);
  double shaft = 0, links = 0, mesh = 0;
  float harmonicPhase[8];
  for (float& p : harmonicPhase) p = rng.Range(0, 2 * kSoundPi);

  const size_t b = SampleAt(shape.start), e = std::min(track.size(), SampleAt(shape.end));
  for (size_t i = b; i < e; ++i) {
    const float t = static_cast<float>(i) / kSoundRate;
    const float hz = GainAt(shape.shaftHz, t) * (1 + 0.012f * wobble.Step());
    shaft += 2 * 3.141592653589793 * hz / kSoundRate;
    links += 2 * 3.141592653589793 * hz * 3 * (1 + 0.1f * linkJitter.Step()) / kSoundRate;
    // Worn teeth never mesh at one exact rate: the whine is a narrow band.
    mesh += 2 * 3.141592653589793 * hz * shape.teeth * (1 + 0.03f * meshJitter.Step()) / kSoundRate;
    float hum = 0;
    for (int h = 0; h < 8; ++h)
      hum += std::sin(static_cast<float>(shaft) * (h + 1) + harmonicPhase[h]) / std::pow(h + 1.0f, 0.7f);
    float v = shape.hum * 0.25f * humTop.Step(hum);
    v += shape.whine * (0.7f + 0.3f * whineSway.Step()) * static_cast<float>(std::sin(mesh));
    float strike = std::pow(0.5f + 0.5f * std::cos(static_cast<float>(links)), 10.0f);
    v += shape.rattle * 4 * strike * rattleBand.Step(rng.Signed());
    v += shape.hiss * 1.5f * hissBand.Step(rng.Signed());
    v += shape.hum * 0.6f * groan.Step(rng.Signed());  // the frame taking the load
    track[i] += GainAt(shape.level, t) * EdgeGain(t, shape.start, shape.end) * v;
  }
}
