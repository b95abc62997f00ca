#include "game/assets/outline_text.h"

// Placeholder until this module lands.
void CreateOutlineFont() {}
void DeleteOutlineFont() {}
void PrintOutlineText(int16_t, int16_t, float, float, float, float, const char*, ...) {}
