// The viewport and the perspective projection for a window of the given size:
// 45 degree vertical field of view, near 1, far 1200. A height of 0 counts as 1.
#pragma once

// The window's opening and every resize; leaves the model-view matrix selected, at identity.
void SetViewport(int width, int height);
