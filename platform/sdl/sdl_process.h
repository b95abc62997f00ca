// Process-wide SDL matters.
#pragma once

// Last thing before exit: shuts down whatever SDL still runs.
void ShutDownSdl();
