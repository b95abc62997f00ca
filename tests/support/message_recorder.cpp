/*
 * Swaps in a message box handler that stores text, caption and icon in a file-wide list, so only
 * one recorder may live at a time.
 */
#include "tests/support/message_recorder.h"

namespace {

std::vector<MessageRecorder::Box> recordedBoxes;
MessageBoxHandler displacedHandler = nullptr;

void RecordBox(const char* text, const char* caption, MessageIcon icon) {
  recordedBoxes.push_back({text, caption, icon});
}

}  // namespace

// `boxes` is bound to the list itself, so boxes recorded later show through it.
MessageRecorder::MessageRecorder() : boxes(recordedBoxes) {
  recordedBoxes.clear();
  displacedHandler = SetMessageBoxHandler(RecordBox);
}

MessageRecorder::~MessageRecorder() { SetMessageBoxHandler(displacedHandler); }

std::vector<std::string> MessageRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const Box& box : recordedBoxes) texts.push_back(box.text);
  return texts;
}
