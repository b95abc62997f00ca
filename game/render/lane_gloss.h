// The finish of the lanes: lights that give only highlights, hung where the
// hall's lights are, so the boards catch a gloss that moves with the eye. The
// one light of the scene sits behind the eye and can never put a highlight on
// a floor seen at a glance. Only the lane set is drawn with them.
#pragma once

// The gloss lights' fixed parameters, and whether this GL can add highlights
// after texturing. SetUpGlState, on every new context.
void SetUpLaneGloss();

// With the camera matrix current: places the gloss lights in the hall and
// switches them on, with the eye's true position for highlights. DrawLaneSet,
// first; EndLaneGloss, last, switches them off again and puts back the
// default highlight model, so nothing else is lit by them.
void BeginLaneGloss();
void EndLaneGloss();
