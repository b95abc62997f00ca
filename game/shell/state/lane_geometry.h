// The lane, in the simulation's own coordinates: one unit is one inch; x runs
// across the lane (0 at its centre, positive to the bowler's right); y runs
// along it (0 at the head-pin spot, growing toward the bowler); height is
// above the lane surface. The drawing puts a point (x, y, height) at the world
// point (x, height, y). Every layer may use these; each is named once here.
#pragma once

// Across the lane.
inline constexpr float kLaneEdgeX = 21;        // the boards end; the gutters begin
inline constexpr float kGutterBottomX = 25.5f; // the middle of each gutter
inline constexpr float kLiftX = 34;            // the ball lift, at the side of the pit
inline constexpr float kReturnRackX = 34.5f;   // the ball return's rack beside the approach

// Along the lane.
inline constexpr float kPitEdgeY = -38;        // the end of the pin deck
inline constexpr float kPitBackY = -53;        // the back of the pit
inline constexpr float kFoulLineY = 766;
inline constexpr float kStanceFrontY = 877;    // the stance nearest the foul line
inline constexpr float kStanceBackY = 929;     // and farthest from it: where every ball starts

// The aim marker starts each sweep at the left lane edge, this far along.
inline constexpr float kAimStartY = 589;

// The ball return: the ball comes up at the lift and rolls along the rack to
// where the bowler picks it up.
inline constexpr float kReturnRackStartY = 780;
inline constexpr float kReturnRackEndY = 915;
inline constexpr float kReturnRackHeight = 11.5f;

// Heights.
inline constexpr float kHandHeight = 18;       // the ball in the bowler's hand
inline constexpr float kPinStandingHeight = 7.5f;  // a standing pin's centre
inline constexpr float kPinLyingHeight = 2.5f;     // a fallen pin's centre
inline constexpr float kDeckRaisedHeight = 29;     // the pinsetter deck out of the way

// The follow camera: where a ball's camera starts, and where it comes back to
// before the next ball is set up.
inline constexpr float kCameraStartY = 1054;
inline constexpr float kCameraHomeY = 1029;
inline constexpr float kCameraStartHeight = 50;

// The oil grid: one cell per inch along and across, row 0 at the deck end of
// the oiled length. Cell (row, column) covers y from kOilStartY + row and x
// from column - kOilCentreColumn.
inline constexpr int kLaneOilRows = 720;
inline constexpr int kLaneOilColumns = 42;
inline constexpr int kLaneOilCells = kLaneOilRows * kLaneOilColumns;
inline constexpr int kOilCentreColumn = kLaneOilColumns / 2;
inline constexpr int kOilStartY = 21;
inline constexpr int kOilEndY = kOilStartY + kLaneOilRows;  // the foul-line end, 741

// Rack spots (x, y) of pins 1 to 10, head pin first; the pinsetter deck uses
// the same spots.
inline constexpr float kPinSpots[10][2] = {
    {0, 0},     {-6, -8},   {6, -8},   {-12, -16}, {0, -16},
    {12, -16},  {-18, -24}, {-6, -24}, {6, -24},   {18, -24},
};
