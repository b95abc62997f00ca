// File names inside the game are UTF-8 text. Windows keeps its own in UTF-16
// and reads a plain char name in the local code page, so a folder such as
// "C:\Spiele\Bowling Ä" would be lost on the way: a path that reaches the
// system is made from the UTF-8 text here, and read back the same way.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);
