// The screens and views the frame benchmarks draw, and the states they draw
// them from: the menus as they open, and a new game with the ball on the rack.
// A view changes only what the frame reads, never the tick.
#pragma once

#include <cstdint>

enum class BenchOil { AsGenerated, Dry, ChangingEveryFrame };

struct BenchView {
  const char* name;
  int16_t screenMode;
  int16_t laneDetail;
  int16_t pinViewHeld;
  int16_t cameraView;
  BenchOil oil = BenchOil::AsGenerated;
};

// Takes the two start states from the headless game just started.
void PrepareBenchStates();

// `game` as `view` shows it: its start state with the view's fields set, and
// a dry lane for BenchOil::Dry.
void SetBenchView(const BenchView& view);
