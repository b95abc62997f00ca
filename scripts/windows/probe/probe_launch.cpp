// Starts probe_child.exe from this program's own folder with CreateProcessW
// (a full path, never a PATH search), waits for it and checks its exit code;
// then checks that a missing program is refused with ERROR_FILE_NOT_FOUND.
// Also compares SDL_GetBasePath (UTF-8) with GetModuleFileNameW, which must
// agree in a folder with spaces and non-ASCII letters. Exits 0 when all held.
#include <SDL.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring OwnFolder() {
  wchar_t path[MAX_PATH * 4];
  DWORD n = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
  std::wstring s(path, n);
  return s.substr(0, s.find_last_of(L"\\/") + 1);
}

std::string Utf8(const std::wstring& w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), int(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), int(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// Runs program with one argument; returns its exit code, or -1 with the
// CreateProcessW error in *error.
long Run(const std::wstring& program, const std::wstring& argument, DWORD* error) {
  std::wstring commandLine = L"\"" + program + L"\" " + argument;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    *error = GetLastError();
    return -1;
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return long(code);
}

}  // namespace

int main(int, char**) {
  bool ok = true;
  std::wstring folder = OwnFolder();
  char* base = SDL_GetBasePath();
  std::printf("GetModuleFileNameW folder: %s\nSDL_GetBasePath: %s\n", Utf8(folder).c_str(),
              base ? base : "(null)");
  if (!base || Utf8(folder) != base) {
    std::printf("FAIL: the two folders differ\n");
    ok = false;
  }
  SDL_free(base);

  DWORD error = 0;
  long code = Run(folder + L"probe_child.exe", L"7", &error);
  std::printf("child exit code: %ld (error %lu)\n", code, error);
  if (code != 7) ok = false;

  error = 0;
  code = Run(folder + L"missing.exe", L"7", &error);
  std::printf("missing program: %ld, error %lu\n", code, error);
  if (code != -1 || error != ERROR_FILE_NOT_FOUND) ok = false;
  return ok ? 0 : 1;
}
