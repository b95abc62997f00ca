// Dialog 102, the one window of the configuration program.
#pragma once

#include "config/dialog_template.h"

// Control ids.
inline constexpr int kIdResolution640 = 1000;  // first of six, 640x480 .. 1600x1200
inline constexpr int kIdUseSound = 1006;
inline constexpr int kIdBitDepth16 = 1007;  // first of two, 16 and 32
inline constexpr int kIdRefresh60 = 1009;   // first of eight, 60 .. 120 Hz and Default
inline constexpr int kIdRefreshDefault = 1016;
inline constexpr int kIdCompatibilityPreset = 1017;
inline constexpr int kIdDefaultPreset = 1018;
inline constexpr int kIdPreferredPreset = 1019;

extern const DialogTemplate kConfigDialogTemplate;
