/*
 * Swaps the message box handler and checks what comes out: through a recording function, through
 * the default that prints to stderr, and through SDL's boxes when there is no display. The handler
 * outlives a test, so each one keeps the handler it found and puts it back at the end.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/sdl_message_box.h"

namespace {

// A global, because the handler is a plain function pointer and can't carry state of its own.
std::string recorded;
void Record(const char* text, const char* caption, MessageIcon icon) {
  recorded = std::string(caption) + "|" + text + (icon == MessageIcon::Error ? "|error" : "|info");
}

TEST(MessageBox, ReplaceableHandlerAndStderrDefault) {
  const MessageBoxHandler original = SetMessageBoxHandler(Record);
  ShowMessageBox("Couldn't load the model data\\model.ms3d", "Error", MessageIcon::Error);
  EXPECT_EQ(recorded, "Error|Couldn't load the model data\\model.ms3d|error");
  // Null text and caption reach the handler as empty strings; Record builds a std::string from the
  // caption and relies on that.
  ShowMessageBox(nullptr, nullptr, MessageIcon::Information);
  EXPECT_EQ(recorded, "||info");

  // Null selects the stderr default, and the call returns the handler it replaces.
  EXPECT_EQ(SetMessageBoxHandler(nullptr), Record);
  testing::internal::CaptureStderr();
  ShowMessageBox("FPS: 1.000000", "FRAMERATE TEST", MessageIcon::Information);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "FRAMERATE TEST: FPS: 1.000000\n");
  SetMessageBoxHandler(original);
}

TEST(MessageBox, SdlBoxFallsBackToStderrWithoutADisplay) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  const MessageBoxHandler original = SetMessageBoxHandler(nullptr);
  InstallSdlMessageBoxes();
  testing::internal::CaptureStderr();
  ShowMessageBox("AHH... It blew up creating the window!", "SHUTDOWN ERROR",
                 MessageIcon::Information);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "SHUTDOWN ERROR: AHH... It blew up creating the window!\n");
  SetMessageBoxHandler(original);
}

}  // namespace
