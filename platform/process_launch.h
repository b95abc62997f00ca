// Starting another program of the game and waiting until it has ended.
#pragma once

enum class LaunchResult {
  Finished,     // it ran and has exited (whatever its exit status)
  StartFailed,  // it could not be started: missing, not executable, ...
  WaitFailed,   // it started, but waiting for its end failed
};

// The launcher the settings step calls; tests hand it a fake.
using ProgramLauncher = LaunchResult (*)(const char* path);

// Runs the program at `path` with no arguments and the game's environment,
// and waits for it. `path` (UTF-8) is never searched for on PATH: the game
// passes "./config", the program beside it. On Windows a relative path is
// taken from the running program's own folder and ".exe" is added when it
// has no extension: "./config" is config.exe beside the game.
LaunchResult RunProgramAndWait(const char* path);
