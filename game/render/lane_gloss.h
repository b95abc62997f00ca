// The finish of the lanes: lights that give only highlights, hung at each
// lane's deck lights, so the boards catch a gloss that moves with the eye. The
// one light of the scene sits behind the eye and can never put a highlight on
// a floor seen at a glance. Only the lane models are drawn with them.
#pragma once

// The gloss lights' fixed parameters, and whether this GL can add highlights
// after texturing. SetUpGlState, on every new context.
void SetUpLaneGloss();

// At a lane model's matrix, right before drawing it: places the gloss lights
// over its two lanes and switches them on, with the eye's true position for
// highlights and, where the GL has it, highlights added after texturing.
// EndLaneGloss, right after the model, switches them off again and puts back
// the default highlight model, so nothing else is lit by them.
void BeginLaneGloss();
void EndLaneGloss();
