/*
 * Builds each impact from decaying modes and short bursts of filtered noise laid on one track,
 * with start and the decays in seconds. The larger hits are layered from the smaller ones: the
 * ball on a pin contains a whole pin knock, and several end in the low sweep of AddBallThud. The
 * caller's rng is shared by all layers, so adding, removing or reordering a draw changes every hit
 * drawn after it.
 */
#include "sound_impacts.h"

#include <cmath>

namespace {

// Ratios of a free bar's bending modes (1, 2.76, 5.40, 8.93): pins and steel
// parts ring near them, each hit a little off.
constexpr float kBarRatios[4] = {1.0f, 2.76f, 5.40f, 8.93f};

// The contact itself: `filter`ed noise over a few milliseconds.
void AddCrack(Track& track, float start, float amp, float decay, Biquad filter, Rng& rng) {
  AddNoiseBurst(track, start, 0.0003f, decay, amp, filter, rng);
}

}  // namespace

void AddPinKnock(Track& track, float start, float amp, Rng& rng) {
  const float f0 = rng.LogRange(950, 1650);
  const float weights[4] = {1.0f, 0.9f, 0.7f, 0.45f};
  const float decays[4] = {0.035f, 0.018f, 0.010f, 0.006f};
  std::vector<Mode> modes;
  // Higher modes start weaker and die sooner, and the jitter of up to 5 % keeps the ratios from
  // sounding exact.
  for (int i = 0; i < 4; ++i)
    modes.push_back({f0 * kBarRatios[i] * (1 + 0.05f * rng.Signed()),
                     decays[i] * rng.Range(0.6f, 1.3f), amp * weights[i] * rng.Range(0.3f, 1.0f)});
  // The hollow of the pin's body.
  modes.push_back({rng.LogRange(420, 720), rng.Range(0.008f, 0.016f), amp * rng.Range(0.3f, 0.7f)});
  AddModes(track, start, modes);
  AddCrack(track, start, amp * rng.Range(2.0f, 3.2f), rng.Range(0.0015f, 0.004f),
           Biquad::BandPass(4500, 0.6f), rng);
}

void AddBallOnPin(Track& track, float start, float amp, Rng& rng) {
  AddPinKnock(track, start, amp, rng);
  // This crack lies on top of the pin knock's own, which is at most 3.2 times amp, and its
  // high-pass lets through a wider band.
  AddCrack(track, start, amp * 3.5f, 0.006f, Biquad::HighPass(900), rng);
  AddBallThud(track, start, amp * 0.6f, 120, rng);
  AddModes(track, start, {{rng.LogRange(210, 260), 0.03f, amp * 0.4f}});  // the ball's shell
}

void AddWoodKnock(Track& track, float start, float amp, float lo, float hi, Rng& rng) {
  std::vector<Mode> modes;
  for (int i = 0; i < 5; ++i) {
    // The decay is scaled by sqrt(400 / f): unchanged at 400 Hz, halved at 1600 Hz. This needs lo
    // above 0.
    float f = rng.LogRange(lo, hi);
    // Low modes of a board ring longer than high ones.
    modes.push_back({f, rng.Range(0.006f, 0.022f) * std::sqrt(400 / f), amp * rng.Range(0.3f, 1.0f)});
  }
  AddModes(track, start, modes);
  // The noise is centred above the modes, at 2.5 times the geometric mean of the range: 700 to
  // 3500 Hz gives about 3900 Hz.
  AddCrack(track, start, amp * rng.Range(1.5f, 2.5f), rng.Range(0.0015f, 0.004f),
           Biquad::BandPass(std::sqrt(lo * hi) * 2.5f, 0.5f), rng);
}

void AddBallThud(Track& track, float start, float amp, float freq, Rng& rng) {
  const size_t begin = SampleAt(start), len = SampleAt(0.4f);
  double phase = 0;
  // Stops at 0.4 s, where the envelope has fallen to about 0.00001, or at the end of the track if
  // that comes first.
  for (size_t i = 0; i < len && begin + i < track.size(); ++i) {
    float t = static_cast<float>(i) / kSoundRate;
    // The pitch starts at 2.2 times freq and settles to it: 120 Hz begins at 264 and is near 173
    // after 12 ms. Summing the phase step by step keeps the wave continuous while the frequency
    // moves.
    phase += 2 * 3.141592653589793 * freq * (1 + 1.2f * std::exp(-t / 0.012f)) / kSoundRate;
    // The 1 ms rise starts the wave from zero, so the onset does not click.
    float env = std::min(1.0f, t / 0.001f) * std::exp(-t / 0.035f);
    track[begin + i] += amp * env * static_cast<float>(std::sin(phase));
  }
  AddNoiseBurst(track, start, 0.001f, 0.015f, amp * 1.5f, Biquad::LowPass(450), rng);
}

void AddCushionThump(Track& track, float start, float amp, Rng& rng) {
  AddNoiseBurst(track, start, 0.003f, 0.04f, amp * 3, Biquad::BandPass(180, 0.5f), rng);
  AddBallThud(track, start, amp * 0.25f, 70, rng);
  AddNoiseBurst(track, start, 0.001f, 0.015f, amp * 0.5f, Biquad::BandPass(900, 0.7f), rng);
  // The curtain's chains shaking.
  const int links = 3 + static_cast<int>(rng.Uniform() * 3);
  for (int i = 0; i < links; ++i) {
    // Each link strikes at its own moment, 10 to 160 ms after the blow, and far quieter than it.
    float t = start + rng.Range(0.01f, 0.16f), a = amp * rng.Range(0.05f, 0.15f);
    AddModes(track, t, {{rng.LogRange(3000, 6500), 0.008f, a}});
    AddCrack(track, t, a * 2, 0.001f, Biquad::HighPass(3000), rng);
  }
}

void AddMetalClunk(Track& track, float start, float amp, float f0, Rng& rng) {
  const float weights[4] = {0.8f, 0.7f, 0.5f, 0.3f};
  std::vector<Mode> modes;
  for (int i = 0; i < 4; ++i)
    modes.push_back({f0 * kBarRatios[i] * (1 + 0.02f * rng.Signed()),
                     rng.Range(0.025f, 0.05f) / (1 + 0.3f * i), amp * weights[i] * rng.Range(0.5f, 1)});
  // A second, plate-like part bolted to the first.
  modes.push_back({f0 * 1.47f, rng.Range(0.02f, 0.04f), amp * 0.6f});
  modes.push_back({f0 * 3.9f, rng.Range(0.015f, 0.03f), amp * 0.4f});
  AddModes(track, start, modes);
  AddCrack(track, start, amp * 3.0f, 0.004f, Biquad::HighPass(1200), rng);
  AddNoiseBurst(track, start, 0.0005f, 0.015f, amp * 1.5f, Biquad::BandPass(600, 0.8f), rng);
  AddBallThud(track, start, amp * 0.4f, 90, rng);
  // The stop gives and the part settles back on it.
  const float rebound = start + rng.Range(0.02f, 0.035f);
  // The second contact comes 20 to 35 ms later, with fewer and weaker modes, so it reads as a
  // bounce and not as another hit.
  AddModes(track, rebound, {{f0 * 2.8f, 0.02f, amp * 0.25f}, {f0 * 5.3f, 0.012f, amp * 0.2f}});
  AddCrack(track, rebound, amp * 0.8f, 0.002f, Biquad::HighPass(2000), rng);
}

void AddHollowClonk(Track& track, float start, float amp, Rng& rng) {
  const float f0 = rng.Range(260, 330);
  const float ratios[5] = {1.0f, 1.58f, 2.33f, 3.1f, 4.4f};
  std::vector<Mode> modes;
  // Dividing by sqrt(r) weakens the upper modes, by about 2.1 at ratio 4.4, but their decay is
  // drawn from the same range as the lowest, so all of them ring on.
  for (float r : ratios)
    modes.push_back({f0 * r * (1 + 0.03f * rng.Signed()), rng.Range(0.05f, 0.11f),
                     amp * rng.Range(0.4f, 1.0f) / std::sqrt(r)});
  AddModes(track, start, modes);
  AddCrack(track, start, amp * 2.5f, 0.003f, Biquad::BandPass(1500, 0.6f), rng);
  AddBallThud(track, start, amp * 0.7f, 95, rng);
}
