// The continuous sounds: a ball rolling on a surface and the pinsetter's
// motor. Both are mostly noise, shaped by the surface or the machine, with a
// slow irregular wander so they never settle into a drone.
#pragma once

#include <cstdint>
#include <vector>

#include "sound_synth.h"

// A ball rolling, as heard from the foul line. Levels are relative: a level
// of 1 gives a core of roughly the loudness of full-scale white noise.
struct RollShape {
  float start = 0, end = 0;         // seconds in the track
  std::vector<Breakpoint> level;    // gain over the track's time
  float bodyLow = 60, bodyHigh = 400;  // band of the rumble's core, Hz
  std::vector<float> resonances;    // the surface's colour, Hz
  float resonanceQ = 2.5f;
  float resonanceMix = 0.7f;        // of the core
  float hiss = 0.2f;                // friction, 1.5-7 kHz, of the core
  float gritPerSecond = 20;         // tiny bumps: grit, board joints
  float gritAmp = 0.05f;            // of the level
  float revolutionHz = 5.6f;        // the finger holes coming round
  float holeDepth = 0.2f;           // 0..1 of the level
  float hollowDelay = 0;            // seconds; a channel's comb, 0 for none
  float hollowFeedback = 0;
  uint32_t seed = 1;
};
void AddRoll(Track& track, const RollShape& shape);

// The pinsetter's motor through its gears and chains.
struct MotorShape {
  float start = 0, end = 0;
  std::vector<Breakpoint> level;    // gain over the track's time
  std::vector<Breakpoint> shaftHz;  // the motor's shaft rate over the track's time
  float hum = 1;                    // the shaft's harmonics
  float whine = 0.3f;               // gear mesh, teeth x shaft
  int teeth = 17;
  float rattle = 0.4f;              // chain links striking the sprockets
  float hiss = 0.2f;                // air and bearings
  uint32_t seed = 1;
};
void AddMotor(Track& track, const MotorShape& shape);
