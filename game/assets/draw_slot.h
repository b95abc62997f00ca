// Drawing a catalogue slot by variant. Slots may be empty (not constructed or
// not loaded) and array indices come from state that a damaged settings or a
// stray write could push out of range, so both are checked here once. Main
// thread, inside a frame, at the current matrix.
#pragma once

#include <cstdint>
#include <memory>

#include "game/assets/model.h"

// The slot's model in `variant`, leaving GL state as that draw of Model does.
inline void DrawSlot(const std::unique_ptr<Model>& slot, DrawVariant variant) {
  if (!slot) return;
  switch (variant) {
    case DrawVariant::Plain: slot->Draw(); break;
    case DrawVariant::Additive: slot->DrawAdditive(); break;
    case DrawVariant::AlphaScaled: slot->DrawAlphaScaled(); break;
    case DrawVariant::Silhouette: slot->DrawSilhouette(); break;
  }
}

// `index` clamped to 0..count-1.
template <int count>
inline const std::unique_ptr<Model>& SlotAt(const std::unique_ptr<Model> (&slots)[count],
                                            int index) {
  if (index < 0) index = 0;
  if (index >= count) index = count - 1;
  return slots[index];
}
