// The lane-oil map of the two inspection views: one oil square per oiled
// cell, its shade chosen by the cell's oil amount.
//
// Two paths draw the same picture. Literal draws one Oil model per cell (up
// to 30,240 models a frame). Batched keeps every cell's squares in one indexed
// vertex array (corners shared by neighbouring squares sent once), rebuilt
// only when a cell's shade changes, and draws it with one call per shade and
// mesh under that model's material.
#pragma once

#include "game/shell/state/frame_view.h"

enum class OilMapPath { Literal, Batched };

void SetOilMapPath(OilMapPath path);
OilMapPath GetOilMapPath();

// Which Oil model an amount selects: 9 for v > 0.9 down to 1 for v > 0.1, 0
// for any other positive amount, -1 (no square) for v <= 0 or NaN.
int OilModelIndex(float v);

// Draws the map from view.laneOil with texturing switched off, restoring
// the texturing switch afterwards.
void DrawLaneOil(const FrameView& view);

// Batched only: a flat untextured unit square as the Oil model lets a run of
// up to 8 cells of one shade along the lane go out as one stretched square
// (the same pixels within a colour step). On by default; off draws every cell.
void SetOilTileMerging(bool on);

// Drops the batched path's arrays (for a new GL context or new models).
void ResetOilMapCache();
