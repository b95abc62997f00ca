#include "platform/glyphs/font_fallback.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <system_error>

#include "platform/utf8_path.h"

namespace {

// Bold sans-serif faces first, the way GDI would substitute for a bold face it
// lacks: Arial, Segoe UI, Tahoma, Verdana; then their regular weights. Every
// Windows has Arial. Wine keeps its own Tahoma outside the Fonts folder, so
// under Wine without the game's face no text is drawn.
constexpr const wchar_t* kCandidates[] = {L"arialbd.ttf", L"segoeuib.ttf", L"tahomabd.ttf",
                                          L"verdanab.ttf", L"arial.ttf",    L"segoeui.ttf",
                                          L"tahoma.ttf",   L"verdana.ttf"};

}  // namespace

std::string FallbackFontFile() {
  wchar_t* fonts = nullptr;
  if (SHGetKnownFolderPath(FOLDERID_Fonts, KF_FLAG_DEFAULT, nullptr, &fonts) != S_OK) {
    CoTaskMemFree(fonts);
    return "";
  }
  const std::filesystem::path folder(fonts);
  CoTaskMemFree(fonts);
  std::error_code error;
  for (const wchar_t* name : kCandidates)
    if (std::filesystem::is_regular_file(folder / name, error)) return Utf8FromPath(folder / name);
  return "";
}
