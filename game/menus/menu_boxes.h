// Hit boxes of the menu screens, in cursor units (see screen_flow.h), tested
// in table order. A box is open on all four sides: a cursor exactly on an edge
// is outside it.
#pragma once

struct MenuBox {
  float loX, hiX, loY, hiY;
};

inline constexpr MenuBox kTitleBoxes[4] = {
    {509.5f, 517.0f, 375.75f, 377.25f},  // Start Bowling
    {509.5f, 517.0f, 374.25f, 375.75f},  // Options
    {509.5f, 517.0f, 372.75f, 374.25f},  // High Scores
    {509.5f, 517.0f, 371.25f, 372.75f},  // Quit
};

inline constexpr MenuBox kBallSelectBoxes[5] = {
    {508.5f, 511.5f, 382.0f, 388.75f},   // Prev
    {511.5f, 514.5f, 382.0f, 388.75f},   // GO
    {514.5f, 518.0f, 382.0f, 388.75f},   // Next
    {509.5f, 517.0f, 371.25f, 372.75f},  // Back
    {507.5f, 518.0f, 389.25f, 391.5f},   // Bowlers (before the first pick)
};

inline constexpr MenuBox kOptionsBoxes[3] = {
    {509.5f, 517.0f, 382.75f, 385.25f},  // Pin Style
    {509.5f, 517.0f, 381.25f, 382.75f},  // Lane Detail
    {509.5f, 517.0f, 371.25f, 372.75f},  // Done
};

inline constexpr MenuBox kHighScoreBoxes[1] = {
    {509.5f, 517.0f, 371.25f, 372.75f},  // Done
};

// The first box of boxes[0..count) holding (x, y), or -1. HitTestMenu, every tick.
inline int FindMenuBox(const MenuBox* boxes, int count, float x, float y) {
  for (int i = 0; i < count; ++i) {
    const MenuBox& box = boxes[i];
    if (box.loX < x && x < box.hiX && box.loY < y && y < box.hiY) return i;
  }
  return -1;
}
