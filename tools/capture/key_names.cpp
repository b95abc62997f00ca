/*
 * Turns a key's written name into its virtual-key code by trying ever looser forms: a single
 * letter or digit, a fixed name, a numbered key and last a bare decimal code. The order decides
 * ambiguous texts, and 0 means no match throughout, which is why the steps can be chained with
 * plain tests.
 */
#include "tools/capture/key_names.h"

#include <cctype>
#include <charconv>
#include <string>

#include "platform/virtual_keys.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower;
}

struct NamedKey {
  const char* name;
  int code;
};

constexpr NamedKey kNamedKeys[] = {
    {"enter", kKeyEnter},   {"return", kKeyEnter},       {"escape", kKeyEscape},
    {"esc", kKeyEscape},    {"space", kKeySpace},        {"backspace", kKeyBackspace},
    {"tab", kKeyTab},       {"left", kKeyLeft},          {"up", kKeyUp},
    {"right", kKeyRight},   {"down", kKeyDown},          {"shift", kKeyShift},
    {"control", kKeyControl}, {"ctrl", kKeyControl},
};

// "prefix<n>" with first <= n <= last gives base + n - first.
int NumberedKey(const std::string& name, const char* prefix, int first, int last, int base) {
  const std::string p(prefix);
  // The name must be longer than the prefix, so "numpad" without a number is no match.
  if (name.size() <= p.size() || name.compare(0, p.size(), p) != 0) return 0;
  int n = 0;
  const char* begin = name.data() + p.size();
  const char* end = name.data() + name.size();
  auto [rest, error] = std::from_chars(begin, end, n);
  // Requiring rest == end refuses trailing text such as "f1x". For "f12" n is 12 and the result is
  // kKeyF1 + 12 - 1; "f13" is out of range and gives 0.
  if (error != std::errc() || rest != end || n < first || n > last) return 0;
  return base + n - first;
}

}  // namespace

int KeyCodeByName(std::string_view text) {
  const std::string name = Lower(text);
  if (name.size() == 1) {
    const char ch = name[0];
    if (ch >= 'a' && ch <= 'z') return kKeyA + (ch - 'a');
    if (ch >= '0' && ch <= '9') return kKey0 + (ch - '0');
  }
  for (const NamedKey& key : kNamedKeys)
    if (name == key.name) return key.code;
  if (int code = NumberedKey(name, "numpad", 0, 9, kKeyNumpad0)) return code;
  if (int code = NumberedKey(name, "f", 1, 12, kKeyF1)) return code;
  int code = 0;
  // A single digit never gets here: "5" is the digit key, while "05" or "13" is read as a code.
  auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), code);
  if (error == std::errc() && rest == name.data() + name.size() && code >= 1 && code <= 255)
    return code;
  return 0;
}
