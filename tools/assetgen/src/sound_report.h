// The sound report: what each cue is made of, in figures, so that a change to
// the synthesis can be judged without ears.
//
// The spectrum is a Welch average: Hann-windowed frames of kReportFrame
// samples overlapping by half, their power spectra summed. Half a frame of
// silence pads each end so that every sample weighs the same, the onset of a
// hit included. Bin 0 (the mean) is left out of every figure.
//
// - shares: the energy in the bins at or above (below) a frequency, over the
//   energy in all bins;
// - centroid: the energy-weighted mean frequency of the bins;
// - strongest peak share: the energy in the strongest bin plus its immediate
//   neighbours (the bins either side of it, where they exist above bin 0),
//   over the energy in all bins. A Hann window spreads a steady tone over
//   about three bins, so a pure tone scores near 1 and a noise near 3/1024.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

constexpr int kReportFrame = 2048;

struct SoundFigures {
  double seconds = 0;
  double peak = 0;    // the largest magnitude; full scale is 1
  double rmsDb = 0;   // the level of the whole cue, dB from full scale
  double shareBelow200 = 0, shareAbove2k = 0, shareAbove4k = 0;
  double centroidHz = 0;
  double topPeakShare = 0, topPeakHz = 0;
};

// The Welch-averaged power spectrum, bins 0 .. kReportFrame / 2, bin k at
// k x rate / kReportFrame Hz.
std::vector<double> AveragedSpectrum(const std::vector<float>& samples);
SoundFigures MeasureSound(const std::vector<float>& samples, int rate);
// RMS level of a stretch from..to seconds, in dB from full scale; -200 for
// silence or an empty stretch.
double StretchLevelDb(const std::vector<float>& samples, int rate, double from, double to);

// Prints one table row per .wav in dataDir/sounds, in name order; a file that
// cannot be read gets its reason instead. False if any was refused or there
// were none.
bool PrintSoundReport(const std::string& dataDir, FILE* out);
