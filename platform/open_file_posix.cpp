/*
 * Hands the name over unchanged, since POSIX file names are plain bytes.
 */
#include "platform/open_file.h"

std::FILE* OpenFile(const char* path, const char* mode) { return std::fopen(path, mode); }
