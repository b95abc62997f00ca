// The game's message boxes ("Error", "SHUTDOWN ERROR", ...). The game installs
// an SDL box; tests install a recorder; by default the text goes to stderr.
#pragma once

enum class MessageIcon { Information, Error };

using MessageBoxHandler = void (*)(const char* text, const char* caption, MessageIcon icon);

void ShowMessageBox(const char* text, const char* caption, MessageIcon icon);

// Returns the previous handler; nullptr restores the stderr default.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
