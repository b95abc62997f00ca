/*
 * Starts the child with this process's environment, then blocks until waitpid has collected it.
 */
#include "platform/process_launch.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

LaunchResult RunProgramAndWait(const char* path) {
  pid_t child = 0;
  char* const argv[] = {const_cast<char*>(path), nullptr};
  // posix_spawn, not posix_spawnp: no PATH search.
  if (posix_spawn(&child, path, nullptr, nullptr, argv, environ) != 0)
    return LaunchResult::StartFailed;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, 0);
    if (done == child) return LaunchResult::Finished;
    // A signal can interrupt the wait while the child still runs, so wait again.
    if (done < 0 && errno == EINTR) continue;
    return LaunchResult::WaitFailed;
  }
}
