/*
 * Declares the title menu's draw call, which takes no arguments.
 */
#pragma once

void DrawTitleMenu();
