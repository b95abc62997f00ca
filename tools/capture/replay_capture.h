// quorvex-capture --replay: a replay file's whole game played headless, as
// `quorvex --replay` plays it in the window, with pictures along the way.
#pragma once

#include <iosfwd>
#include <string>

#include "platform/headless/headless_gl.h"

// After StartHeadlessGame: reads the file, plays it through once without
// drawing to prove it sound, then plays it drawn, writing a picture every
// `every` ticks and of its last tick into outputDir (replay-0001000.png, ...)
// and a "tick T render PATH" line for each to `out`, then "score N". False
// with the reason in `error` for a file that is refused or a picture that
// cannot be written.
bool CaptureReplay(HeadlessGl& gl, const std::string& file, long every,
                   const std::string& outputDir, std::ostream& out, std::string* error);
