// fopen for a UTF-8 file name (on Windows through the wide-character call).
#pragma once

#include <cstdio>

std::FILE* OpenFile(const char* path, const char* mode);
