#include "platform/user_folder.h"

#include <cstdlib>

std::string UserFolder() {
  // A relative XDG_DATA_HOME is to be ignored, as the XDG rules say.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/quorvex/";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/share/quorvex/";
  return "";
}
