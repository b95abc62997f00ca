/*
 * Makes the narrow font: MakeFont reads the source whole, passes it through CondenseTrueType and
 * saves the result in the output directory. A failure is reported on stderr and clears out.ok,
 * which is never set back to true here, so an earlier failure survives.
 */
#include <cstdio>
#include <vector>

#include "font_condense.h"
#include "output.h"

namespace {

bool ReadFile(const char* path, std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  // fread returns 0 both at the end and on an error; ferror tells them apart.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

}  // namespace

void MakeFont(Output& out, const char* sourceFont) {
  std::vector<uint8_t> source;
  if (!ReadFile(sourceFont, source)) {
    std::fprintf(stderr, "assetgen: cannot read the font %s\n", sourceFont);
    out.ok = false;
    return;
  }
  const std::vector<uint8_t> font = CondenseTrueType(source, kQuorvexFontWidth);
  if (font.empty()) {
    std::fprintf(stderr, "assetgen: %s is not a TrueType font it can narrow\n", sourceFont);
    out.ok = false;
    return;
  }
  const std::string name = "Quorvex3.ttf";
  FILE* f = std::fopen((out.dataDir + "/" + name).c_str(), "wb");
  bool written = f && std::fwrite(font.data(), 1, font.size(), f) == font.size();
  // An opened file is closed even after a short write.
  if (f) written = std::fclose(f) == 0 && written;
  if (!written) std::fprintf(stderr, "assetgen: cannot write %s/%s\n", out.dataDir.c_str(), name.c_str());
  out.ok = written && out.ok;
  out.files.push_back(name);
}
