/*
 * Sends each message to one process-wide handler, or to stderr while none is set. Null text or
 * captions become empty strings first, so a handler never receives null.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace {

void PrintToStderr(const char* text, const char* caption, MessageIcon) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
}

MessageBoxHandler handler = nullptr;

}  // namespace

void ShowMessageBox(const char* text, const char* caption, MessageIcon icon) {
  (handler ? handler : PrintToStderr)(text ? text : "", caption ? caption : "", icon);
}

// Returning the old handler lets a caller put it back later.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler next) {
  MessageBoxHandler previous = handler;
  handler = next;
  return previous;
}
