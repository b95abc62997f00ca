// The eight sound cues: modal impacts of pins, wood, steel and the ball, with
// the noise of their contacts, over rolling rumbles and the pinsetter's
// motor, in a small hall. 22050 Hz, 16-bit mono PCM.
//
// The game starts a cue on an event and cuts off whatever still plays, so
// each cue is timed against the next event that can follow it at normal
// speed (a tick is a millisecond):
// - rolling: from touchdown the slowest ball (power 0, 0.15 in a tick) meets
//   the head pin after 4.9 s and reaches the back of the pit after 5.31 s;
//   the rumble holds until then.
// - pinsweeperback: the bar's clunk comes first, as pinsweeperout cuts the cue
//   0.47 s later, when the sweeper is back up.
// - pinsweeperout: the deck sets the pins down 0.06-0.49 s after it starts and
//   is raised again 0.59-1.02 s after.
// - ballreturn: the returned ball leaves the hood quickly, stops at 0.75 s and
//   rolls on toward the rack from 1.25 s.
// Every cue stays under 10 s, the longest the game plays.
#include <cmath>

#include "output.h"
#include "sound_impacts.h"
#include "sound_rumbles.h"
#include "sound_synth.h"

namespace {

// Every cue peaks below this, so nothing clips.
constexpr float kPeakCap = 0.89f;

// The last steps of every cue: a hall around it, no sub-audible drift, a
// fade to silence at its end, and its loudness (the RMS of its loudest
// quarter second, in dB from full scale) among the others: the crash
// loudest, the rolling well under it.
void Finish(Track& s, float room, float fadeFrom, float loudestDb, uint32_t seed) {
  AddRoom(s, room, 1.2f, seed);
  RemoveRumbleBelowHearing(s);
  FadeOut(s, fadeFrom, static_cast<float>(s.size()) / kSoundRate);
  SetLoudness(s, loudestDb, kPeakCap);
}

// Pins knocking pins: dense while the rack breaks up, thinning out as the
// pins fly apart, under the hiss of many small contacts and first echoes.
void AddPinClatter(Track& s, Rng& rng) {
  for (float t = 0.002f; t < 1.0f; t += rng.Range(0.5f, 1.5f) * (0.003f + 0.05f * t))
    AddPinKnock(s, t, rng.Range(0.3f, 0.9f) * std::exp(-t / 0.3f), rng);
  AddNoiseBurst(s, 0, 0.02f, 0.15f, 0.22f, Biquad::BandPass(3000, 0.5f), rng);
}

// Pins thrown into the kickbacks and falling onto the deck and into the pit.
void AddPinFalls(Track& s, Rng& rng) {
  for (int i = 0; i < 4; ++i)  // the kickbacks: wooden walls, a hollow slap
    AddWoodKnock(s, rng.Range(0.06f, 0.3f), rng.Range(0.4f, 0.7f), 110, 650, rng);
  for (int i = 0; i < 10; ++i) {  // onto the deck: the pin's tock on the wood
    float t = rng.Range(0.12f, 0.9f), amp = rng.Range(0.2f, 0.45f) * std::exp(-t / 0.8f);
    AddWoodKnock(s, t, amp, 220, 1400, rng);
    AddPinKnock(s, t + 0.002f, amp * 0.6f, rng);
  }
  for (int i = 0; i < 8; ++i) {  // into the pit: onto the mat and onto each other
    float t = rng.Range(0.3f, 1.5f), amp = rng.Range(0.15f, 0.35f) * std::exp(-t / 1.2f);
    AddCushionThump(s, t, amp, rng);
    if (rng.Uniform() < 0.6f) AddPinKnock(s, t + rng.Range(0.01f, 0.05f), amp * 0.7f, rng);
  }
  // Pins rolling against each other in the pit, fainter and fainter.
  for (float t = 0.3f; t < 2.1f; t += rng.Range(0.01f, 0.06f) * (1 + 2 * t))
    AddPinKnock(s, t, 0.08f * rng.Range(0.4f, 1.0f) * std::exp(-(t - 0.3f) / 0.6f), rng);
}

// A pin left rocking on the deck: faster and fainter knocks as it settles.
void AddPinSettling(Track& s, float start, Rng& rng) {
  float t = start, gap = 0.13f, amp = 0.15f;
  while (gap > 0.02f && t < 2.4f) {
    AddPinKnock(s, t, amp, rng);
    AddWoodKnock(s, t, amp * 0.6f, 250, 1200, rng);
    t += gap;
    gap *= 0.8f;
    amp *= 0.86f;
  }
}

Track Strike() {
  auto s = Silence(2.8f);
  Rng rng(1);
  AddBallOnPin(s, 0, 0.8f, rng);
  AddPinClatter(s, rng);
  AddPinFalls(s, rng);
  AddPinSettling(s, 1.0f, rng);
  Finish(s, 0.7f, 2.3f, -15, 101);
  return s;
}

Track Rolling() {
  auto s = Silence(5.8f);
  Rng rng(11);
  // Touchdown: the ball lands from the hand, and bounces once, a little.
  AddBallThud(s, 0, 0.6f, 85, rng);
  AddWoodKnock(s, 0, 0.6f, 180, 900, rng);
  AddBallThud(s, 0.07f, 0.3f, 95, rng);
  AddWoodKnock(s, 0.07f, 0.2f, 200, 1000, rng);
  RollShape roll;
  roll.start = 0.01f;
  roll.end = 5.8f;
  // Heard from the foul line: the ball draws away but the lane carries it.
  roll.level = {{0.01f, 0.0f}, {0.05f, 0.14f}, {1.5f, 0.13f}, {5.31f, 0.1f}};
  roll.bodyLow = 90;
  roll.bodyHigh = 450;
  roll.resonances = {190, 310, 480, 760, 1150};
  roll.hiss = 0.25f;
  roll.gritPerSecond = 35;
  roll.gritAmp = 0.15f;
  roll.revolutionHz = 5.6f;  // a 27 in ball at 150 in/s
  roll.holeDepth = 0.12f;
  roll.seed = 12;
  AddRoll(s, roll);
  Finish(s, 0.3f, 5.35f, -24, 111);
  return s;
}

// Long enough for the slowest ball, dropping in just past the foul line,
// to reach the pit (about 5.4 s).
Track Gutter() {
  auto s = Silence(5.8f);
  Rng rng(21);
  AddHollowClonk(s, 0, 1.0f, rng);
  AddHollowClonk(s, 0.09f, 0.3f, rng);  // one small bounce
  RollShape roll;
  roll.start = 0.02f;
  roll.end = 5.8f;
  roll.level = {{0.02f, 0.0f}, {0.08f, 0.2f}, {3.0f, 0.16f}, {5.4f, 0.15f}};
  roll.bodyLow = 80;
  roll.bodyHigh = 600;
  roll.resonances = {300, 470, 650, 1000};
  roll.resonanceQ = 3;
  roll.hiss = 0.2f;
  roll.gritPerSecond = 20;
  roll.gritAmp = 0.12f;
  roll.holeDepth = 0.15f;
  roll.hollowDelay = 0.0031f;
  roll.hollowFeedback = 0.55f;
  roll.seed = 22;
  AddRoll(s, roll);
  // The ball wanders against the channel's walls.
  for (float t = 0.4f; t < 5.0f; t += rng.Range(0.25f, 0.7f))
    AddHollowClonk(s, t, rng.Range(0.06f, 0.16f), rng);
  Finish(s, 0.3f, 5.4f, -22, 121);
  return s;
}

Track Step() {
  auto s = Silence(0.3f);
  Rng rng(31);
  AddBallThud(s, 0, 0.45f, 120, rng);  // the heel
  AddWoodKnock(s, 0.001f, 0.7f, 250, 1200, rng);  // the approach's boards
  // The leather sole's scuff: a grainy hiss with a few ticks in it.
  AddNoiseBurst(s, 0.004f, 0.012f, 0.04f, 0.5f, Biquad::BandPass(3200, 0.7f), rng);
  for (int i = 0; i < 6; ++i)
    AddNoiseBurst(s, rng.Range(0.005f, 0.05f), 0.0003f, 0.001f, 0.3f, Biquad::HighPass(2500), rng);
  Finish(s, 0.15f, 0.22f, -22, 131);
  return s;
}

// The returned ball comes to rest against the rack's stop 3.14 s after the
// lift lets it go.
Track BallReturn() {
  auto s = Silence(3.5f);
  Rng rng(41);
  // The lift wheel lets the ball go onto the rails.
  AddMetalClunk(s, 0, 0.45f, 380, rng);
  AddBallThud(s, 0, 0.8f, 90, rng);
  RollShape roll;
  roll.start = 0.01f;
  roll.end = 3.14f;
  // Loud while it is fast, quiet while it stops, steady on the way to the rack.
  roll.level = {{0.01f, 0.0f}, {0.03f, 0.3f}, {0.75f, 0.04f}, {1.0f, 0.03f}, {1.25f, 0.16f}};
  roll.bodyLow = 90;
  roll.bodyHigh = 500;
  roll.resonances = {620, 980, 1500, 2300};  // steel rails ring
  roll.resonanceQ = 4;
  roll.hiss = 0.35f;
  roll.gritPerSecond = 15;
  roll.gritAmp = 0.12f;
  roll.revolutionHz = 1.9f;
  roll.holeDepth = 0.2f;
  roll.seed = 42;
  AddRoll(s, roll);
  AddMetalClunk(s, 1.7f, 0.08f, 900, rng);  // joints in the rails
  AddMetalClunk(s, 2.45f, 0.07f, 950, rng);
  AddBallThud(s, 3.14f, 0.35f, 110, rng);  // against the stop
  AddMetalClunk(s, 3.14f, 0.12f, 420, rng);
  Finish(s, 0.2f, 3.3f, -24, 141);
  return s;
}

Track HitTrigger() {
  auto s = Silence(1.4f);
  Rng rng(51);
  AddCushionThump(s, 0, 1.0f, rng);  // into the pit's back curtain
  AddBallThud(s, 0, 0.15f, 80, rng);
  AddMetalClunk(s, 0.06f, 0.3f, 520, rng);  // the trigger trips
  RollShape roll;  // across the pit's mat toward the lift
  roll.start = 0.05f;
  roll.end = 1.4f;
  roll.level = {{0.05f, 0.0f}, {0.15f, 0.1f}, {1.0f, 0.07f}};
  roll.bodyLow = 80;
  roll.bodyHigh = 500;
  roll.resonances = {240, 420, 700};
  roll.resonanceQ = 2;
  roll.hiss = 0.08f;
  roll.gritPerSecond = 8;
  roll.revolutionHz = 0.8f;
  roll.holeDepth = 0.3f;
  roll.seed = 52;
  AddRoll(s, roll);
  MotorShape motor;  // the pinsetter starting its cycle
  motor.start = 0.15f;
  motor.end = 1.4f;
  motor.level = {{0.15f, 0.0f}, {0.6f, 0.2f}};
  motor.shaftHz = {{0.15f, 12}, {0.8f, 42}};
  motor.hum = 0.5f;
  motor.seed = 53;
  AddMotor(s, motor);
  Finish(s, 0.25f, 1.1f, -21, 151);
  return s;
}

Track SweeperBack() {
  auto s = Silence(0.9f);
  Rng rng(61);
  AddMetalClunk(s, 0, 1.0f, 300, rng);  // the bar against its back stop
  AddMetalClunk(s, 0.004f, 0.45f, 760, rng);
  AddMetalClunk(s, 0.18f, 0.2f, 420, rng);  // home, and starting to rise
  MotorShape motor;
  motor.start = 0;
  motor.end = 0.9f;
  motor.level = {{0, 0.25f}, {0.18f, 0.3f}, {0.47f, 0.3f}, {0.9f, 0.1f}};
  motor.shaftHz = {{0, 40}, {0.18f, 48}, {0.47f, 44}};
  motor.whine = 0.3f;
  motor.teeth = 19;
  motor.rattle = 0.5f;
  motor.seed = 62;
  AddMotor(s, motor);
  Finish(s, 0.25f, 0.7f, -21, 161);
  return s;
}

Track SweeperOut() {
  auto s = Silence(1.3f);
  Rng rng(71);
  AddMetalClunk(s, 0, 0.9f, 340, rng);  // the sweeper latching up
  MotorShape motor;  // the deck going down with the pins, and coming back up
  motor.start = 0.04f;
  motor.end = 1.1f;
  motor.level = {{0.04f, 0.0f}, {0.1f, 0.25f}, {0.47f, 0.25f}, {0.52f, 0.08f},
                 {0.57f, 0.08f}, {0.63f, 0.25f}, {1.0f, 0.25f}, {1.1f, 0.0f}};
  motor.shaftHz = {{0.04f, 30}, {0.15f, 46}, {0.49f, 44}, {0.55f, 30}, {0.65f, 47}, {1.02f, 44}};
  motor.whine = 0.35f;
  motor.teeth = 23;
  motor.seed = 72;
  AddMotor(s, motor);
  for (int i = 0; i < 6; ++i) {  // pins set down on the deck
    float t = 0.49f + rng.Range(0, 0.025f), amp = rng.Range(0.15f, 0.3f);
    AddWoodKnock(s, t, amp, 220, 1300, rng);
    AddPinKnock(s, t, amp * 0.4f, rng);
  }
  AddMetalClunk(s, 0.5f, 0.4f, 450, rng);  // the deck at the bottom
  AddMetalClunk(s, 1.02f, 0.6f, 360, rng);  // and back at the top
  Finish(s, 0.25f, 1.15f, -22, 171);
  return s;
}

}  // namespace

void MakeSounds(Output& out) {
  out.Sound("sounds/strike.wav", Strike(), kSoundRate);
  out.Sound("sounds/ballreturn.wav", BallReturn(), kSoundRate);
  out.Sound("sounds/step.wav", Step(), kSoundRate);
  out.Sound("sounds/hittrigger.wav", HitTrigger(), kSoundRate);
  out.Sound("sounds/rolling.wav", Rolling(), kSoundRate);
  out.Sound("sounds/gutter.wav", Gutter(), kSoundRate);
  out.Sound("sounds/pinsweeperback.wav", SweeperBack(), kSoundRate);
  out.Sound("sounds/pinsweeperout.wav", SweeperOut(), kSoundRate);
}
