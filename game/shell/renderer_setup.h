// Runs once, right after the GL context is current and the projection set:
// text textures, random seed, starting values, model textures, GL state and
// light, outline font. False only when no text texture could be loaded.
#pragma once

bool SetUpRenderer();
