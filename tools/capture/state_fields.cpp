/*
 * Gives access by name to the global `game` through a table of type, address, count and stride.
 * The table is generated from the state's own field lists on first use. Format, read and write all
 * go through Resolve, which splits off an optional index and finds the entry, and then through
 * ElementAt for the address. Nothing here locks, so callers must hold gameMutex, as CaptureRunner
 * does.
 */
#include "tools/capture/state_fields.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "game/shell/state/game_state.h"

namespace {

enum class FieldType { I16, U8, I32, F32, Char };

// Declared without a body on purpose of coverage: a state field whose element type has no
// specialization below fails to build rather than being read as the wrong type.
template <typename T>
constexpr FieldType TypeOf();
template <> constexpr FieldType TypeOf<int16_t>() { return FieldType::I16; }
template <> constexpr FieldType TypeOf<uint8_t>() { return FieldType::U8; }
template <> constexpr FieldType TypeOf<int32_t>() { return FieldType::I32; }
template <> constexpr FieldType TypeOf<float>() { return FieldType::F32; }
template <> constexpr FieldType TypeOf<char>() { return FieldType::Char; }

// Describes one field as a run of elements. base points into the global `game` and is not owned,
// so reads and writes act on the live state.
struct Field {
  std::string name;
  FieldType type;
  void* base;
  int count;      // elements, every dimension of an array flattened
  size_t stride;  // bytes between elements
};

// A field of `game`, however many dimensions it has.
template <typename T>
Field StateField(const char* name, T& value) {
  using Element = std::remove_all_extents_t<T>;
  // Dividing the sizes flattens every dimension: an int16_t[3][4] gives 24 / 2 = 12 elements, and
  // a scalar gives 1.
  return {name, TypeOf<Element>(), &value, static_cast<int>(sizeof(T) / sizeof(Element)),
          sizeof(Element)};
}

// Handles every field but the pins. For those, overload resolution prefers the plain function
// below, which matters because TypeOf has no specialization for Pin.
template <typename T>
void AddField(std::vector<Field>& all, const char* name, T& value) {
  all.push_back(StateField(name, value));
}

// The pins by field across all ten: "pins.x" steps from pin to pin, and
// "pins[3].x" is one pin's (see Resolve).
void AddField(std::vector<Field>& all, const char*, Pin (&pins)[10]) {
// The stride is a whole Pin rather than the member's size, so element i is the same member of
// pins[i].
#define QV_PIN_FIELD(type, name, dims, ...) \
  all.push_back({"pins." #name, TypeOf<type>(), &pins[0].name, 10, sizeof(Pin)});
  QV_PIN_FIELDS(QV_PIN_FIELD)
#undef QV_PIN_FIELD
}

// Every field of the state, from its own list: a field added to GameState or
// Pin is dumpable and settable by its name at once.
const std::vector<Field>& Fields() {
  // Built once and never changed afterwards, so the Field pointers that Resolve hands out stay
  // valid.
  static const std::vector<Field> fields = [] {
    std::vector<Field> all;
#define QV_STATE_FIELD(type, name, dims, ...) AddField(all, #name, game.name);
    QV_GAME_STATE_FIELDS(QV_STATE_FIELD)
#undef QV_STATE_FIELD
    return all;
  }();
  return fields;
}

// A name with an optional [index] (for pins: pins[i].field).
struct FieldRef {
  const Field* field = nullptr;
  int index = -1;  // -1: every element
};

std::optional<int> ParseIndex(std::string_view text) {
  int index = 0;
  auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The brackets must hold just a non-negative number: "[]", "[-1]" and "[ 3]" are all refused.
  if (error != std::errc() || rest != text.data() + text.size() || index < 0) return std::nullopt;
  return index;
}

std::optional<FieldRef> Resolve(std::string_view name) {
  std::string key(name);
  int index = -1;
  const size_t open = name.find('[');
  if (open != std::string_view::npos) {
    const size_t close = name.find(']', open);
    if (close == std::string_view::npos) return std::nullopt;
    auto parsed = ParseIndex(name.substr(open + 1, close - open - 1));
    if (!parsed) return std::nullopt;
    index = *parsed;
    // The bracketed part is cut out wherever it stands. "pins[3].x" gives index 3 and the key
    // "pins" + ".x", which is the table's "pins.x"; "ballMarks[2]" gives "ballMarks".
    key = std::string(name.substr(0, open)) + std::string(name.substr(close + 1));
  }
  for (const Field& field : Fields()) {
    if (key != field.name) continue;
    // A name without an index passes with -1, and the callers decide whether a whole array is
    // acceptable.
    if (index >= field.count) return std::nullopt;
    return FieldRef{&field, index};
  }
  return std::nullopt;
}

void* ElementAt(const Field& field, int i) {
  // Steps in bytes, since the stride may be larger than the element. i must already be within
  // count; Resolve ensures that for a given index.
  return static_cast<char*>(field.base) + static_cast<size_t>(i) * field.stride;
}

// A double holds each of these types exactly, so one return type serves them all.
double ElementNumber(const Field& field, int i) {
  const void* at = ElementAt(field, i);
  switch (field.type) {
    case FieldType::I16: return *static_cast<const int16_t*>(at);
    case FieldType::U8: return *static_cast<const uint8_t*>(at);
    case FieldType::I32: return *static_cast<const int32_t*>(at);
    case FieldType::F32: return *static_cast<const float*>(at);
    // Read as unsigned so that bytes above 127 come out as 128..255 whether or not char is signed.
    case FieldType::Char: return static_cast<unsigned char>(*static_cast<const char*>(at));
  }
  return 0;
}

std::string ElementText(const Field& field, int i) {
  char text[32];
  if (field.type == FieldType::F32) {
    // Six significant digits, so a dumped float can differ slightly from the stored value that
    // wait-until compares.
    std::snprintf(text, sizeof text, "%.6g", ElementNumber(field, i));
  } else {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(ElementNumber(field, i)));
  }
  return text;
}

// Range test made before the value is narrowed. An I16 field refuses 40000, and NaN is refused for
// every type because its comparisons are all false. Infinity lies beyond FLT_MAX and fails too.
bool FitsType(FieldType type, double v) {
  switch (type) {
    case FieldType::I16: return v >= INT16_MIN && v <= INT16_MAX;
    case FieldType::U8: return v >= 0 && v <= UINT8_MAX;
    case FieldType::I32: return v >= INT32_MIN && v <= INT32_MAX;
    case FieldType::F32: return v >= -FLT_MAX && v <= FLT_MAX;
    case FieldType::Char: return v >= -128 && v <= 255;
  }
  return false;
}

}  // namespace

std::optional<std::string> FormatStateValue(std::string_view name) {
  auto ref = Resolve(name);
  if (!ref) return std::nullopt;
  // With an index, just that element is given; otherwise all are joined by commas without spaces,
  // which keeps an array a single word in a dump line.
  if (ref->index >= 0) return ElementText(*ref->field, ref->index);
  std::string text;
  for (int i = 0; i < ref->field->count; ++i) {
    if (i > 0) text += ',';
    text += ElementText(*ref->field, i);
  }
  return text;
}

std::optional<double> ReadStateNumber(std::string_view name) {
  auto ref = Resolve(name);
  if (!ref) return std::nullopt;
  // A whole array has no single number, so "pins.x" is refused while "pins[0].x" is accepted. A
  // scalar may be named bare or with [0].
  if (ref->index < 0 && ref->field->count != 1) return std::nullopt;
  return ElementNumber(*ref->field, ref->index < 0 ? 0 : ref->index);
}

bool WriteStateValue(std::string_view name, std::string_view value) {
  auto ref = Resolve(name);
  if (!ref || (ref->index < 0 && ref->field->count != 1)) return false;
  const std::string text(value);
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // Every check comes before the write, so a refused value leaves the state untouched.
  if (text.empty() || *end != '\0' || !FitsType(ref->field->type, number)) return false;
  void* at = ElementAt(*ref->field, ref->index < 0 ? 0 : ref->index);
  // Integer fields drop any fraction: 3.7 is stored as 3. The range test sees the number before
  // that, so -0.5 is refused for a U8 field rather than becoming 0.
  switch (ref->field->type) {
    case FieldType::I16: *static_cast<int16_t*>(at) = static_cast<int16_t>(number); break;
    case FieldType::U8: *static_cast<uint8_t*>(at) = static_cast<uint8_t>(number); break;
    case FieldType::I32: *static_cast<int32_t*>(at) = static_cast<int32_t>(number); break;
    case FieldType::F32: *static_cast<float*>(at) = static_cast<float>(number); break;
    case FieldType::Char: *static_cast<char*>(at) = static_cast<char>(number); break;
  }
  return true;
}
