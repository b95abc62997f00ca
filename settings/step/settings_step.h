// The settings step of start-up: read "Torvik.cfg" (running the
// configuration program first when it cannot be opened), then open the game
// window in the mode it names.
#pragma once

#include "platform/process_launch.h"

// What the step calls out to; tests pass fakes.
struct SettingsStepHooks {
  ProgramLauncher runConfigProgram = nullptr;
  bool (*createGameWindow)(const char* title, int width, int height, int colourDepth,
                           int refreshRate, bool fullScreen, int* actualWidth,
                           int* actualHeight) = nullptr;
};

// The configuration program, beside the game.
inline constexpr const char* kConfigProgramPath = "./config";

// Sets soundEnabled, opens the window, stores the display size in
// screenWidth/screenHeight (the size the window really got, or the chosen one
// when creation failed). True when a window exists. Shows the step's boxes:
// the program could not start ("Error executing config program"), waiting for
// it failed ("Error waiting for program to start", no window, sizes kept),
// the window could not be created ("AHH... It blew up creating the window!").
bool LoadSettingsAndCreateWindow(const char* title, const SettingsStepHooks& hooks);
