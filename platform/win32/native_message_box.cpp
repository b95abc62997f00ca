/*
 * Shows message boxes through MessageBoxW, converting UTF-8 text to UTF-16 first. Installing
 * registers the function as the message box handler.
 */
#include "platform/win32/native_message_box.h"

#include <windows.h>

#include <string>

#include "platform/message_box.h"

namespace {

std::wstring Wide(const char* utf8) {
  // A length of -1 counts the terminating zero too: "OK" gives 3, and the resize below trims it to
  // 2.
  const int count = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (count <= 0) return L"";
  std::wstring wide(static_cast<size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), count);
  wide.resize(static_cast<size_t>(count - 1));
  return wide;
}

void ShowNativeMessageBox(const char* text, const char* caption, MessageIcon icon) {
  const UINT type = MB_OK | (icon == MessageIcon::Error ? MB_ICONERROR : MB_ICONINFORMATION);
  MessageBoxW(GetActiveWindow(), Wide(text).c_str(), Wide(caption).c_str(), type);
}

}  // namespace

void InstallNativeMessageBoxes() { SetMessageBoxHandler(ShowNativeMessageBox); }
