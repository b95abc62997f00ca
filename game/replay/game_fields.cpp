/*
 * Sorts the fields of GameState by name into game, input, program and company fields, and copies,
 * serialises and digests them by walking the one field list. Sizes, encoding, decoding and hashing
 * share the same byte walk, so they agree on order and extent. Game and company bytes are separate
 * stretches: the caller sizes, encodes and decodes each with its own functions, and HasCompany
 * tells whether the second one matters.
 */
#include "game/replay/game_fields.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "replay files store the state's bytes as little-endian memory holds them");

namespace {

constexpr std::string_view kInputFields[] = {"keyDown",           "lastKeyCode",   "leftButtonClicked",
                                             "rightButtonClicked", "pendingMouseX", "pendingMouseY"};
// Neither copy function touches these, so the target of a copy keeps its own window, sound and
// high score fields.
constexpr std::string_view kProgramFields[] = {
    "windowActive", "fullScreen",       "soundEnabled",      "screenWidth",
    "screenHeight", "highScoreReplays", "highScoreProven",   "finishedGameReplay"};

template <size_t n>
constexpr bool Listed(const std::string_view (&names)[n], std::string_view name) {
  for (std::string_view listed : names)
    if (listed == name) return true;
  return false;
}

// The company's fields: with one bowler they carry nothing of the game, so
// a one-bowler game's snapshot, file and digest are what they always were.
constexpr std::string_view kCompanyFields[] = {
    "bowlerCount",       "pickingBowler",   "currentBowler", "bowlerBalls",
    "bowlerMarks",       "bowlerTotals",    "bowlerFrameIndex", "bowlerBallInFrame",
    "bowlerGameOver",    "bowlerInitials",  "entryBowler",   "entryQueue",
    "entryQueueLength"};

constexpr bool InputField(std::string_view name) { return Listed(kInputFields, name); }
constexpr bool CompanyField(std::string_view name) { return Listed(kCompanyFields, name); }
// Game fields are what remains: a field added to the list and named in none of the three tables
// joins the snapshot, the digest and the signature.
constexpr bool GameField(std::string_view name) {
  return !InputField(name) && !Listed(kProgramFields, name) && !CompanyField(name);
}

enum class Walk { Game, Input, Company };

constexpr bool InWalk(Walk walk, std::string_view name) {
  return walk == Walk::Game ? GameField(name) : walk == Walk::Input ? InputField(name) : CompanyField(name);
}

// Type codes for the signature.
template <typename T>
constexpr uint8_t TypeCode() {
  // char is tested before signedness because whether plain char is signed depends on the platform.
  // The size is added to the letter: int16_t gives 'i' + 2 = 'k', uint8_t gives 'u' + 1 = 'v'.
  if constexpr (std::is_same_v<T, float>) return 'f';
  else if constexpr (std::is_same_v<T, char>) return 'c';
  else if constexpr (std::is_signed_v<T>) return static_cast<uint8_t>('i' + sizeof(T));
  else return static_cast<uint8_t>('u' + sizeof(T));
}

// Calls visit(name, field) for every field of `state` in the walk, in list order.
template <typename State, typename Visit>
void VisitFields(State& state, Walk walk, Visit&& visit) {
// The walk is tested at run time, so a visitor has to compile for the type of every listed field,
// even those its walk skips.
#define QV_VISIT(type, name, dims, ...) \
  if (InWalk(walk, #name)) visit(#name, state.name);
  QV_GAME_STATE_FIELDS(QV_VISIT)
#undef QV_VISIT
}

// Calls visit(name, field) for each field of a pin.
template <typename P, typename Visit>
void VisitPinFields(P& pin, Visit&& visit) {
#define QV_VISIT_PIN(type, name, dims, ...) visit(#name, pin.name);
  QV_PIN_FIELDS(QV_VISIT_PIN)
#undef QV_VISIT_PIN
}

// Through a const state the elements are const Pin, hence the remove_cv.
template <typename T>
constexpr bool IsPins = std::is_same_v<std::remove_cv_t<std::remove_all_extents_t<T>>, Pin>;

// Walks every element of the game fields as plain bytes: `bytes(data, size)`
// for each stretch, the pins one field of one pin at a time.
template <typename State, typename Bytes>
void WalkGameBytes(State& state, Bytes&& bytes, Walk walk = Walk::Game) {
  VisitFields(state, walk, [&](const char*, auto& field) {
    using T = std::remove_reference_t<decltype(field)>;
    if constexpr (IsPins<T>) {
      // Pins go member by member, so padding between a pin's members never reaches a file or a
      // digest.
      for (auto& pin : field)
        VisitPinFields(pin, [&](const char*, auto& value) { bytes(&value, sizeof value); });
    } else {
      bytes(&field, sizeof field);
    }
  });
}

// FNV-1a over 64-bit words (the tail byte by byte): fast enough to digest the
// whole game in the tick's budget, and a different digest for any changed bit.
struct Digest {
  uint64_t value = 1469598103934665603ull;
  // Each call handles its own tail: 10 bytes make one word and two single bytes. Splitting the
  // same data differently between calls can therefore change the digest.
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; size -= 8, p += 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      value = (value ^ word) * 1099511628211ull;
      // Multiplication carries changes only towards the high bits; this shift brings them back
      // down.
      value ^= value >> 29;
    }
    for (; size > 0; --size, ++p) value = (value ^ *p) * 1099511628211ull;
  }
};

}  // namespace

bool IsInputField(const char* name) { return InputField(name); }

bool IsProgramField(const char* name) { return Listed(kProgramFields, name); }

// Company fields are copied even for one bowler, unlike in the digest.
void CopyGameFields(const GameState& from, GameState& to) {
#define QV_COPY(type, name, dims, ...) \
  if constexpr (GameField(#name) || CompanyField(#name)) std::memcpy(&to.name, &from.name, sizeof to.name);
  QV_GAME_STATE_FIELDS(QV_COPY)
#undef QV_COPY
}

void CopyInputFields(const GameState& from, GameState& to) {
#define QV_COPY(type, name, dims, ...) \
  if constexpr (InputField(#name)) std::memcpy(&to.name, &from.name, sizeof to.name);
  QV_GAME_STATE_FIELDS(QV_COPY)
#undef QV_COPY
}

size_t GameFieldBytes() {
  // Only the field sizes count here, not the values in `game`, so one sum serves every state.
  static const size_t size = [] {
    size_t total = 0;
    const GameState& any = game;
    WalkGameBytes(any, [&](const void*, size_t n) { total += n; });
    return total;
  }();
  return size;
}

// `bytes` must have room for GameFieldBytes(); the lambda moves the pointer along as the walk
// proceeds.
void EncodeGameFields(const GameState& state, uint8_t* bytes) {
  WalkGameBytes(state, [&](const void* data, size_t n) {
    std::memcpy(bytes, data, n);
    bytes += n;
  });
}

// bowlerCount is a company field, so this leaves it as it was in `state`, and HasCompany still
// answers for the old value until the company fields are decoded or set.
void DecodeGameFields(const uint8_t* bytes, GameState& state) {
  WalkGameBytes(state, [&](void* data, size_t n) {
    std::memcpy(data, bytes, n);
    bytes += n;
  });
}

bool IsCompanyField(const char* name) { return CompanyField(name); }

bool HasCompany(const GameState& state) { return state.bowlerCount > 1; }

size_t CompanyFieldBytes() {
  static const size_t size = [] {
    size_t total = 0;
    const GameState& any = game;
    WalkGameBytes(any, [&](const void*, size_t n) { total += n; }, Walk::Company);
    return total;
  }();
  return size;
}

void EncodeCompanyFields(const GameState& state, uint8_t* bytes) {
  WalkGameBytes(
      state,
      [&](const void* data, size_t n) {
        std::memcpy(bytes, data, n);
        bytes += n;
      },
      Walk::Company);
}

void DecodeCompanyFields(const uint8_t* bytes, GameState& state) {
  WalkGameBytes(
      state,
      [&](void* data, size_t n) {
        std::memcpy(data, bytes, n);
        bytes += n;
      },
      Walk::Company);
}

uint64_t HashGameFields(const GameState& state) {
  Digest digest;
  WalkGameBytes(state, [&](const void* data, size_t n) { digest.Add(data, n); });
  // Company values left over in a one-bowler game do not alter its digest.
  if (HasCompany(state))
    WalkGameBytes(state, [&](const void* data, size_t n) { digest.Add(data, n); }, Walk::Company);
  return digest.value;
}

// Digests names, types and element counts in list order, so renaming, reordering, retyping or
// resizing a game field changes the signature. Input, program and company fields are not part of
// it.
uint64_t GameFieldListSignature() {
  Digest digest;
  auto add = [&](const char* name, uint8_t type, size_t count) {
    // The terminating zero is included, which marks where a name ends.
    digest.Add(name, std::strlen(name) + 1);
    digest.Add(&type, 1);
    const uint64_t n = count;
    digest.Add(&n, sizeof n);
  };
  const GameState& any = game;
  VisitFields(any, Walk::Game, [&](const char* name, const auto& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    using Element = std::remove_all_extents_t<T>;
    if constexpr (IsPins<T>) {
      // The pin array adds its element count, then the members of one pin describe them all.
      add(name, 'P', sizeof(T) / sizeof(Element));
      VisitPinFields(field[0], [&](const char* pinName, const auto& value) {
        add(pinName, TypeCode<std::remove_cvref_t<decltype(value)>>(), 1);
      });
    } else {
      // Dimensions are flattened: a float[2][3] counts as 6 elements.
      add(name, TypeCode<Element>(), sizeof(T) / sizeof(Element));
    }
  });
  return digest.value;
}
