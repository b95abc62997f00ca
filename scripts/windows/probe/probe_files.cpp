// File names and saves on Windows: which calls open a UTF-8 named file, an
// atomic replace with FlushFileBuffers and MoveFileExW, and where SDL puts a
// per-user folder. Run in a folder holding "Ä.txt". Exits 0 when the wide
// calls and the atomic replace worked; the narrow results are printed.
#include <SDL.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::wstring Wide(const std::string& s) {
  int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.c_str(), int(s.size()), nullptr, 0);
  std::wstring w(n, L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.c_str(), int(s.size()), w.data(), n);
  return w;
}

bool WriteWhole(const std::wstring& path, const char* text) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(file, text, DWORD(std::strlen(text)), &written, nullptr) &&
            written == std::strlen(text) && FlushFileBuffers(file);
  return CloseHandle(file) && ok;
}

}  // namespace

int main(int, char**) {
  const std::string name = "\xC3\x84.txt";  // Ä.txt in UTF-8
  std::printf("ANSI code page %u\n", GetACP());
  FILE* narrow = std::fopen(name.c_str(), "rb");
  std::printf("fopen(UTF-8 name): %s\n", narrow ? "opens" : "fails");
  if (narrow) std::fclose(narrow);
  std::ifstream stream(name);
  std::printf("std::ifstream(UTF-8 name): %s\n", stream ? "opens" : "fails");
  FILE* wide = _wfopen(Wide(name).c_str(), L"rb");
  std::printf("_wfopen(converted name): %s\n", wide ? "opens" : "fails");
  if (wide) std::fclose(wide);
  std::ifstream viaPath(std::filesystem::path(Wide(name)));
  std::printf("std::ifstream(filesystem::path of wide name): %s\n", viaPath ? "opens" : "fails");

  bool replaced = WriteWhole(L"save.dat", "old") && WriteWhole(L"save.dat.tmp", "new") &&
                  MoveFileExW(L"save.dat.tmp", L"save.dat",
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  std::ifstream saved("save.dat");
  std::string content;
  saved >> content;
  std::printf("atomic replace: %s, content \"%s\"\n", replaced ? "done" : "failed",
              content.c_str());

  char* pref = SDL_GetPrefPath("Quorvex", "Quorvex");
  std::printf("SDL_GetPrefPath: %s\n", pref ? pref : "(null)");
  SDL_free(pref);
  return wide && viaPath && replaced && content == "new" ? 0 : 1;
}
