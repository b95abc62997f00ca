#pragma once

void NextOptionValue();
void PreviousOptionValue();

void DrawOptionsScreen();
