// The lane-oil map of the two inspection views: one oil square per oiled
// cell, its shade chosen by the cell's oil amount.
//
// Two paths draw the same picture. Literal draws one Oil model per cell (up
// to 30,240 models a frame). Batched keeps each shade's squares in an indexed
// vertex array of its own (corners shared by neighbouring squares sent once),
// rebuilt only for the shades a cell took or left since the last draw, and
// draws them with one call per shade and mesh under that model's material.
#pragma once

#include "game/shell/state/frame_view.h"

enum class OilMapPath { Literal, Batched };

// The path DrawLaneOil takes, Batched by default; tests, tools and the benchmark switch it.
void SetOilMapPath(OilMapPath path);
OilMapPath GetOilMapPath();

// Which Oil model an amount selects: 9 for v > 0.9 down to 1 for v > 0.1, 0
// for any other positive amount, -1 (no square) for v <= 0 or NaN.
int OilModelIndex(float v);

// Draws the map from view.laneOil with texturing switched off (a textured Oil
// material turns it on for its own squares), restoring the texturing switch
// afterwards; the last square's material stays current, as after any model
// draw. DrawLaneScene, only while cameraView is 1 or 2: the only views whose
// frame view holds the oil.
void DrawLaneOil(const FrameView& view);

// Batched only: a flat untextured unit square as the Oil model lets a run of
// up to 8 cells of one shade along the lane go out as one stretched square
// (the same pixels within a colour step). On by default; off draws every cell.
// Either way the batch is dropped and rebuilt on the next draw.
void SetOilTileMerging(bool on);

// Drops the batched path's arrays; the next batched draw rebuilds them. They
// are client memory, so a new GL context needs nothing; replaced Oil models do,
// as the batch knows them only by address and triangle count.
void ResetOilMapCache();
