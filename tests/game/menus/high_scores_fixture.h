// The high-score tests' fixture: a fresh menu state and the table's file in
// a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/menu_tick.h"
#include "tests/support/temp_folder.h"

using Bytes = std::vector<uint8_t>;

// Gives each high-score test a reset menu state and a table path in its own temporary folder.
// SetUp points the global highScoreFileName into fileName's buffer, so a test that reassigns
// fileName must set the pointer again.
class HighScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMenuState();
    fileName = (folder / "highscores.dat").string();
    highScoreFileName = fileName.c_str();
  }

  void WriteFile(const Bytes& bytes) const {
    std::ofstream(fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes ReadFile() const {
    std::ifstream in(fileName, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  static Bytes DefaultBytes() {
    Bytes bytes;
    for (int row = 0; row < 10; ++row) {
      // Scores run from 200 in row 0 to 20 in row 9, so each fits the low byte and the high byte
      // is 0.
      const int score = 200 - 20 * row;
      bytes.insert(bytes.end(), {static_cast<uint8_t>(score), 0, 'Z', 'E', 'D'});
    }
    return bytes;
  }
  // The explicit length keeps a NUL initial and needs no terminator.
  static std::string Initials(int row) { return std::string(game.highScoreInitials[row], 3); }

  // Starts an entry for score on the high-score screen.
  static void Insert(int16_t score) {
    game.frameTotals[9] = score;
    game.screenMode = HighScores;
    InsertHighScore();
  }
  static void Type(uint8_t code) {
    game.lastKeyCode = code;
    HandleInitialsEntry();
  }

  // Must stay above folder, which is initialised from it in declaration order.
  TempFolder scratch;
  std::filesystem::path folder = scratch.path();
  std::string fileName;
};
