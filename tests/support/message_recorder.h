// Records every message box shown while it lives, instead of showing it;
// restores the previous handler after.
#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

struct MessageRecorder {
  struct Box {
    std::string text, caption;
    MessageIcon icon;
    bool error() const { return icon == MessageIcon::Error; }
  };
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<Box>& boxes;
  std::vector<std::string> Texts() const;
};
