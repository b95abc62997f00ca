#include "platform/process_launch.h"

#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/program_folder.h"
#include "platform/utf8_path.h"

namespace {

// "./config" is the program beside the game: config.exe in the game's own
// folder, wherever the current folder is.
std::filesystem::path ProgramPath(const char* path) {
  std::filesystem::path program = PathFromUtf8(path);
  if (program.is_relative()) program = PathFromUtf8(ProgramFolder()) / program;
  if (!program.has_extension()) program += L".exe";
  return program.lexically_normal();
}

}  // namespace

LaunchResult RunProgramAndWait(const char* path) {
  const std::wstring program = ProgramPath(path).wstring();
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // The file named is the one started: no search of PATH or of the current
  // folder, and a folder name with spaces cannot be split into words.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process))
    return LaunchResult::StartFailed;
  CloseHandle(process.hThread);
  const DWORD waited = WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  return waited == WAIT_OBJECT_0 ? LaunchResult::Finished : LaunchResult::WaitFailed;
}
