#include "tools/capture/state_fields.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/shell/state/game_state.h"

namespace {

enum class FieldType { I16, U8, I32, F32, Char };

struct Field {
  const char* name;
  FieldType type;
  void* base;
  int count;
  size_t stride;  // bytes between elements
};

template <typename T>
Field Scalar(const char* name, FieldType type, T& value) {
  return {name, type, &value, 1, sizeof(T)};
}

template <typename T, size_t n>
Field Array(const char* name, FieldType type, T (&values)[n]) {
  return {name, type, &values[0], static_cast<int>(n), sizeof(T)};
}

template <typename T>
Field PinField(const char* name, FieldType type, T& firstPinValue) {
  return {name, type, &firstPinValue, 10, sizeof(Pin)};
}

#define QV_I16(f) Scalar(#f, FieldType::I16, game.f)
#define QV_U8(f) Scalar(#f, FieldType::U8, game.f)
#define QV_F32(f) Scalar(#f, FieldType::F32, game.f)
#define QV_I16S(f) Array(#f, FieldType::I16, game.f)
#define QV_F32S(f) Array(#f, FieldType::F32, game.f)
#define QV_PIN(f, t) PinField("pins." #f, t, game.pins[0].f)

const Field* Fields(size_t& count) {
  static const Field fields[] = {
      QV_U8(leftButtonClicked), QV_U8(rightButtonClicked), QV_U8(lastKeyCode),
      Array("keyDown", FieldType::U8, game.keyDown),
      Scalar("pendingMouseX", FieldType::I32, game.pendingMouseX),
      Scalar("pendingMouseY", FieldType::I32, game.pendingMouseY),
      QV_U8(soundEnabled), QV_I16(screenWidth), QV_I16(screenHeight), QV_I16(ballCount),
      QV_F32(ballAngleStep), QV_I16(ballHoldState), QV_I16(throwStage), QV_I16(approachActive),
      QV_I16(ballReturnStage), QV_F32(timeScale), QV_F32(timeScaleTarget), QV_F32(cameraX),
      QV_F32(cameraY), QV_F32(cameraHeight), QV_F32(cameraSpeed), QV_F32(scoreSheetSlide),
      QV_F32S(laneOil), QV_I16(oilCell), QV_I16(prevOilCell), QV_I16(ballOnOil),
      QV_F32(ballX), QV_F32(ballY), QV_F32(ballHeight), QV_F32(ballSpeed), QV_F32(ballSideSpeed),
      QV_F32(ballVertSpeed), QV_F32(hookAccel), QV_F32(ballRollAngle), QV_F32(gutterRollAngle),
      QV_I16(ballInGutter), QV_I16(ballInPit), QV_F32(returnBallX), QV_F32(returnBallHeight),
      QV_F32(returnBallY), QV_F32(returnBallSpeed), QV_F32(returnBallRoll),
      QV_PIN(x, FieldType::F32), QV_PIN(y, FieldType::F32), QV_PIN(z, FieldType::F32),
      QV_PIN(vx, FieldType::F32), QV_PIN(vy, FieldType::F32), QV_PIN(yaw, FieldType::I16),
      QV_PIN(tilt, FieldType::F32), QV_PIN(leanDir, FieldType::F32),
      QV_PIN(inPlay, FieldType::I16), QV_PIN(pitDepth, FieldType::F32),
      QV_PIN(knocked, FieldType::I16), QV_PIN(landed, FieldType::I16),
      QV_I16(pinsKnocked), QV_I16(frameIndex), QV_I16(ballInFrame), QV_I16S(ballMarks),
      QV_I16S(frameTotals), QV_I16(gameOver), QV_F32(deckTimer),
      {"deckSpots", FieldType::F32, &game.deckSpots[0][0], 30, sizeof(float)},
      QV_F32(sweeperY), QV_F32(sweeperHeight), QV_I16(sweeperStage), QV_F32(aimX), QV_F32(aimY),
      QV_F32(power), QV_F32(wristAngle), QV_F32(approachProgress), QV_I16(stepIndex),
      QV_F32S(stepMarks), QV_F32(bowlerX), QV_F32(bowlerY), QV_F32(armSwingAngle),
      QV_F32(upperArmAngle), QV_F32(elbowAngle), QV_F32(handBendAngle), QV_F32(armHeight),
      QV_I16(pinViewHeld), QV_I16(cameraView), QV_I16(screenMode), QV_F32(cursorX),
      QV_F32(cursorY), QV_F32(cursorSpin), QV_I16(menuHover), QV_I16(showCursorReadout),
      QV_I16(titleChoice), QV_I16(optionsRow), QV_I16(pinStyle), QV_I16(laneDetail),
      QV_I16(ballIndex), QV_I16(ballMenuChoice), QV_F32(carouselAngle), QV_F32(carouselTarget),
      QV_I16S(highScores),
      {"highScoreInitials", FieldType::Char, &game.highScoreInitials[0][0], 30, 1},
      QV_I16(entryRow), QV_I16(entryPos),
  };
  count = sizeof(fields) / sizeof(fields[0]);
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
    key = std::string(name.substr(0, open)) + std::string(name.substr(close + 1));
  }
  size_t count = 0;
  const Field* fields = Fields(count);
  for (size_t i = 0; i < count; ++i) {
    if (key != fields[i].name) continue;
    if (index >= fields[i].count) return std::nullopt;
    return FieldRef{&fields[i], index};
  }
  return std::nullopt;
}

void* ElementAt(const Field& field, int i) {
  return static_cast<char*>(field.base) + static_cast<size_t>(i) * field.stride;
}

double ElementNumber(const Field& field, int i) {
  const void* at = ElementAt(field, i);
  switch (field.type) {
    case FieldType::I16: return *static_cast<const int16_t*>(at);
    case FieldType::U8: return *static_cast<const uint8_t*>(at);
    case FieldType::I32: return *static_cast<const int32_t*>(at);
    case FieldType::F32: return *static_cast<const float*>(at);
    case FieldType::Char: return static_cast<unsigned char>(*static_cast<const char*>(at));
  }
  return 0;
}

std::string ElementText(const Field& field, int i) {
  char text[32];
  if (field.type == FieldType::F32) {
    std::snprintf(text, sizeof text, "%.6g", ElementNumber(field, i));
  } else {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(ElementNumber(field, i)));
  }
  return text;
}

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
  if (ref->index < 0 && ref->field->count != 1) return std::nullopt;
  return ElementNumber(*ref->field, ref->index < 0 ? 0 : ref->index);
}

bool WriteStateValue(std::string_view name, std::string_view value) {
  auto ref = Resolve(name);
  if (!ref || (ref->index < 0 && ref->field->count != 1)) return false;
  const std::string text(value);
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !FitsType(ref->field->type, number)) return false;
  void* at = ElementAt(*ref->field, ref->index < 0 ? 0 : ref->index);
  switch (ref->field->type) {
    case FieldType::I16: *static_cast<int16_t*>(at) = static_cast<int16_t>(number); break;
    case FieldType::U8: *static_cast<uint8_t*>(at) = static_cast<uint8_t>(number); break;
    case FieldType::I32: *static_cast<int32_t*>(at) = static_cast<int32_t>(number); break;
    case FieldType::F32: *static_cast<float*>(at) = static_cast<float>(number); break;
    case FieldType::Char: *static_cast<char*>(at) = static_cast<char>(number); break;
  }
  return true;
}
