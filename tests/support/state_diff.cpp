/*
 * Compares two game states by expanding the state's field list into one comparison per field,
 * collecting the names of those that differ.
 */
#include "tests/support/state_diff.h"

#include <cstring>
#include <type_traits>

namespace {

// Goes field by field because a memcmp of the whole Pin would also compare padding, whose bytes
// can differ between equal pins.
bool SamePin(const Pin& a, const Pin& b) {
  bool same = true;
#define QV_SAME_PIN_FIELD(type, name, dims, ...) \
  same = same && std::memcmp(&a.name, &b.name, sizeof a.name) == 0;
  QV_PIN_FIELDS(QV_SAME_PIN_FIELD)
#undef QV_SAME_PIN_FIELD
  return same;
}

template <typename T>
bool Same(const T& a, const T& b) {
  // Recurses one array dimension at a time, so that pins inside an array still reach SamePin.
  if constexpr (std::is_array_v<T>) {
    for (size_t i = 0; i < std::extent_v<T>; ++i)
      if (!Same(a[i], b[i])) return false;
    return true;
  } else if constexpr (std::is_same_v<T, Pin>) {
    return SamePin(a, b);
  } else {
    // Bytes, not ==: a float that turned into another NaN, or -0, differs.
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
}

}  // namespace

std::vector<std::string> DifferingFields(const GameState& a, const GameState& b) {
  std::vector<std::string> names;
// A field added to QV_GAME_STATE_FIELDS is compared without a change here; #name turns it into the
// reported string.
#define QV_DIFFERING_FIELD(type, name, dims, ...) \
  if (!Same(a.name, b.name)) names.push_back(#name);
  QV_GAME_STATE_FIELDS(QV_DIFFERING_FIELD)
#undef QV_DIFFERING_FIELD
  return names;
}

std::vector<std::string> DifferingFieldsBut(const GameState& a, const GameState& b,
                                            const std::set<std::string>& allowed) {
  std::vector<std::string> names;
  for (const std::string& name : DifferingFields(a, b))
    if (!allowed.count(name)) names.push_back(name);
  return names;
}
