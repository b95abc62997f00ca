/*
 * Maps a script's key name to the code used to index the game's key table. KeyCodeByName
 * lowercases the name, then tries single characters, the name table, the numbered families and
 * finally a plain number. The order matters: "5" is the digit key, code 53, while "05" falls
 * through to code 5.
 */
#include "tools/capture/key_names.h"

#include <cctype>
#include <charconv>
#include <string>

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed because tolower is undefined for negative values.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower;
}

struct NamedKey {
  const char* name;
  int code;
};

constexpr NamedKey kNamedKeys[] = {
    {"enter", 13}, {"return", 13}, {"escape", 27}, {"esc", 27},      {"space", 32},
    {"backspace", 8}, {"tab", 9},  {"left", 37},   {"up", 38},       {"right", 39},
    {"down", 40},  {"shift", 16},  {"control", 17}, {"ctrl", 17},
};

// "prefix<n>" with first <= n <= last gives base + n - first.
int NumberedKey(const std::string& name, const char* prefix, int first, int last, int base) {
  const std::string p(prefix);
  // A bare prefix is refused here, so "f" alone is never read as a function key. With base 112 and
  // first 1, "f12" gives 112 + 12 - 1 = 123, while "f13" is out of range and gives 0.
  if (name.size() <= p.size() || name.compare(0, p.size(), p) != 0) return 0;
  int n = 0;
  const char* begin = name.data() + p.size();
  const char* end = name.data() + name.size();
  auto [rest, error] = std::from_chars(begin, end, n);
  if (error != std::errc() || rest != end || n < first || n > last) return 0;
  return base + n - first;
}

}  // namespace

int KeyCodeByName(std::string_view text) {
  const std::string name = Lower(text);
  if (name.size() == 1) {
    const char ch = name[0];
    if (ch >= 'a' && ch <= 'z') return 'A' + (ch - 'a');
    if (ch >= '0' && ch <= '9') return ch;
  }
  for (const NamedKey& key : kNamedKeys)
    if (name == key.name) return key.code;
  if (int code = NumberedKey(name, "numpad", 0, 9, 96)) return code;
  if (int code = NumberedKey(name, "f", 1, 12, 112)) return code;
  int code = 0;
  auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), code);
  if (error == std::errc() && rest == name.data() + name.size() && code >= 1 && code <= 255)
    return code;
  return 0;
}
