// The high-score table: insertion, initials entry and the file. The cases
// that need FIFOs or file permissions are in high_scores_posix_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/menus/high_scores_fixture.h"

namespace {

namespace fs = std::filesystem;

struct InsertCase {
  int16_t score;
  int16_t row;  // -1: does not qualify
};

class InsertHighScoreTable : public HighScoresTest,
                             public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertHighScoreTable, PlacesTheScoreAboveEqualOnesAndKeepsTenRows) {
  const InsertCase& c = GetParam();
  int16_t before[10];
  memcpy(before, game.highScores, sizeof before);
  Insert(c.score);
  EXPECT_EQ(game.entryRow, c.row);
  if (c.row < 0) {
    EXPECT_EQ(0, memcmp(before, game.highScores, sizeof before));
    return;
  }
  EXPECT_EQ(game.entryPos, 0);
  EXPECT_EQ(game.highScores[c.row], c.score);
  EXPECT_EQ(Initials(c.row), "   ");
  for (int row = 0; row < c.row; ++row) EXPECT_EQ(game.highScores[row], before[row]);
  for (int row = c.row + 1; row < 10; ++row) EXPECT_EQ(game.highScores[row], before[row - 1]);
}

INSTANTIATE_TEST_SUITE_P(Rows, InsertHighScoreTable,
                         ::testing::Values(InsertCase{250, 0}, InsertCase{200, 0},
                                           InsertCase{160, 2}, InsertCase{161, 2},
                                           InsertCase{20, 9}, InsertCase{19, -1},
                                           InsertCase{300, 0}));

TEST_F(HighScoresTest, TypingThreeInitialsThenAFourthKey) {
  Insert(150);
  const int row = game.entryRow;
  for (uint8_t code : {'A', 'B', 'C', 'D'}) Type(code);
  EXPECT_EQ(Initials(row), "ABC");
  EXPECT_EQ(game.entryPos, 3);
  EXPECT_EQ(game.lastKeyCode, 0);
  Type(kKeyBackspace);  // after three: removes the third
  EXPECT_EQ(Initials(row), "AB ");
  EXPECT_EQ(game.entryPos, 2);
  Type(0);  // the placeholder returns to the freed position
  EXPECT_NE(Initials(row)[2], ' ');
}

TEST_F(HighScoresTest, BackspaceAtTheFirstPositionKeepsThePlaceholderThere) {
  Insert(150);
  const int row = game.entryRow;
  Type(kKeyBackspace);
  EXPECT_EQ(game.entryPos, 0);
  EXPECT_EQ(Initials(row), "   ");
  Type(0);
  EXPECT_EQ(Initials(row)[0], '\\');
}

TEST_F(HighScoresTest, KeysOutsideTheAcceptedRangesAreDropped) {
  Insert(150);
  const int row = game.entryRow;
  for (uint8_t code : {96, kKeyEnter, kKeyEscape, 186, 47, 91}) Type(code);
  EXPECT_EQ(game.entryPos, 0);
  Type(97);  // keypad 1
  Type(' ');
  Type('7');
  EXPECT_EQ(Initials(row), "a 7");
}

// A controller chooses each letter in place with Up and Down and moves on
// with Right; Left goes back as Backspace does.
TEST_F(HighScoresTest, AControllerChoosesEachLetterThenMovesOn) {
  Insert(150);
  const int row = game.entryRow;
  struct Step {
    int code;
    const char* initials;  // '*' where the placeholder shows
    int pos;
  };
  const Step steps[] = {
      {kKeyPadUp, "A  ", 0},    {kKeyPadUp, "B  ", 0},     {kKeyPadDown, "A  ", 0},
      {kKeyPadDown, "*  ", 0},  // the blank between 9 and A: no letter chosen
      {kKeyPadDown, "9  ", 0},  {kKeyPadDown, "8  ", 0},   {kKeyPadRight, "8* ", 1},
      {kKeyPadRight, "8 *", 2},  // moving on from no letter leaves a space
      {kKeyPadUp, "8 A", 2},    {kKeyPadLeft, "8* ", 1},   {kKeyPadUp, "8A ", 1},
      {kKeyPadUp, "8B ", 1},    {'Z', "8Z*", 2},  // a typed key takes the choice's place
      {kKeyPadUp, "8ZA", 2},    {kKeyPadRight, "8ZA", 3},  {kKeyPadUp, "8ZA", 3},
      {kKeyPadLeft, "8Z*", 2},
  };
  int n = 0;
  for (const Step& step : steps) {
    Type(static_cast<uint8_t>(step.code));
    Type(0);  // a tick later: a choice stays, the placeholder turns
    std::string shown = Initials(row);
    if (game.entryPos < 3 && std::string("\\|/-").find(shown[game.entryPos]) != std::string::npos)
      shown[game.entryPos] = '*';
    EXPECT_EQ(shown, step.initials) << "step " << n;
    EXPECT_EQ(game.entryPos, step.pos) << "step " << n;
    ++n;
  }
}

TEST_F(HighScoresTest, ConfirmKeepsTheLetterTheControllerIsChoosing) {
  Insert(150);
  const int row = game.entryRow;
  for (int code : {kKeyPadUp, kKeyPadUp, kKeyPadRight, kKeyPadDown})
    Type(static_cast<uint8_t>(code));
  // A, as the controller sends it: Enter held, its own code the last press.
  game.keyDown[kKeyEnter] = 1;
  game.lastKeyCode = kKeyPadA;
  RunMenuTick();
  EXPECT_EQ(game.entryRow, -1);
  EXPECT_EQ(Initials(row), "B9 ");
}

TEST_F(HighScoresTest, PlaceholderTurnsAQuarterSecondEachAndIsNotReset) {
  Insert(150);
  const int row = game.entryRow;
  const char expected[4] = {'\\', '|', '/', '-'};
  for (int tick = 0; tick < 1000; ++tick) {
    const char shown = expected[tick / 250];
    Type(0);
    ASSERT_EQ(Initials(row)[0], shown) << "tick " << tick;
  }
  EXPECT_EQ(game.placeholderClock, 0);
  for (int tick = 0; tick < 300; ++tick) Type(0);
  game.keyDown[kKeyEnter] = 1;
  HandleConfirm();
  game.keyDown[kKeyEnter] = 0;
  HandleConfirm();
  Insert(140);
  EXPECT_EQ(game.placeholderClock, 300);
}

TEST_F(HighScoresTest, EnterAfterOneCharacterEndsTheEntryAndSavesIt) {
  Insert(150);
  const int row = game.entryRow;
  game.lastKeyCode = 'Q';
  RunMenuTick();
  game.keyDown[kKeyEnter] = 1;
  RunMenuTick();
  EXPECT_EQ(game.entryRow, -1);
  EXPECT_EQ(game.screenMode, HighScores);
  EXPECT_EQ(Initials(row), "Q  ");
  SaveRequestedHighScores(WriteHighScoreFile);  // the main loop's next pass
  const Bytes saved = ReadFile();
  ASSERT_EQ(saved.size(), 50u);
  EXPECT_EQ(saved[row * 5], 150);
  EXPECT_EQ(std::string(saved.begin() + row * 5 + 2, saved.begin() + row * 5 + 5), "Q  ");
  // The next confirm returns to the title.
  game.keyDown[kKeyEnter] = 0;
  RunMenuTick();
  game.keyDown[kKeyEnter] = 1;
  RunMenuTick();
  EXPECT_EQ(game.screenMode, TitleMenu);
}

// The tick only asks for the save; the main loop writes the table as it was
// when the entry ended, whatever the tick has done to it since.
TEST_F(HighScoresTest, EndedEntryIsSavedAsItWasAtTheRequest) {
  Insert(150);
  const int row = game.entryRow;
  for (uint8_t code : {'A', 'B'}) Type(code);
  game.keyDown[kKeyEnter] = 1;
  RunMenuTick();
  ASSERT_EQ(game.entryRow, -1);
  EXPECT_FALSE(fs::exists(fileName)) << "the tick wrote the file itself";
  EXPECT_NE(game.highScoreSaveRequested, 0);
  Bytes atRequest = DefaultBytes();
  atRequest.insert(atRequest.begin() + row * 5, {150, 0, 'A', 'B', ' '});
  atRequest.resize(50);

  // Before the main loop gets to it, a later change to the table.
  game.highScores[0] = 299;
  memcpy(game.highScoreInitials[row], "XYZ", 3);
  EXPECT_TRUE(SaveRequestedHighScores(WriteHighScoreFile));
  EXPECT_EQ(ReadFile(), atRequest);
  EXPECT_EQ(game.highScoreSaveRequested, 0);

  fs::remove(fileName);
  EXPECT_FALSE(SaveRequestedHighScores(WriteHighScoreFile)) << "one request, one save";
  EXPECT_FALSE(fs::exists(fileName));
}

TEST_F(HighScoresTest, EscapeDuringAnEntryEndsItAndStays) {
  Insert(150);
  game.keyDown[kKeyEscape] = 1;
  RunMenuTick();
  EXPECT_EQ(game.entryRow, -1);
  EXPECT_EQ(game.screenMode, HighScores);
}

TEST_F(HighScoresTest, ClosingDuringAnEntrySavesThePlaceholderShowing) {
  Insert(150);
  const int row = game.entryRow;
  for (int tick = 0; tick < 300; ++tick) RunMenuTick();
  SaveHighScores();
  const Bytes saved = ReadFile();
  ASSERT_EQ(saved.size(), 50u);
  EXPECT_EQ(saved[row * 5 + 2], '|');
  EXPECT_EQ(saved[row * 5 + 3], ' ');
}

TEST_F(HighScoresTest, FileRoundTripsByteForByte) {
  Bytes bytes(50);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  bytes[2] = 0;     // a NUL initial
  bytes[1] = 0xff;  // a negative score
  WriteFile(bytes);
  LoadHighScores();
  EXPECT_LT(game.highScores[0], 0);
  fs::remove(fileName);
  SaveHighScores();
  EXPECT_EQ(ReadFile(), bytes);
}

TEST_F(HighScoresTest, MissingFileGivesTheDefaults) {
  LoadHighScores();
  for (int row = 0; row < 10; ++row) {
    EXPECT_EQ(game.highScores[row], 200 - 20 * row);
    EXPECT_EQ(Initials(row), "ZED");
  }
}

TEST_F(HighScoresTest, ShortFilesReplaceWhatTheyHoldAndKeepTheDefaultsAfter) {
  Bytes full(50);
  for (size_t i = 0; i < full.size(); ++i) full[i] = static_cast<uint8_t>(0x41 + i % 26);
  for (size_t length = 0; length < 50; ++length) {
    WriteFile(Bytes(full.begin(), full.begin() + static_cast<long>(length)));
    LoadHighScores();
    Bytes expected = DefaultBytes();
    for (size_t i = 0; i < length; ++i) {
      // A score read needs both of its bytes.
      const bool loneScoreByte = i % 5 == 0 && i + 1 == length;
      if (!loneScoreByte) expected[i] = full[i];
    }
    fs::remove(fileName);
    SaveHighScores();
    ASSERT_EQ(ReadFile(), expected) << "file of " << length << " bytes";
  }
}

TEST_F(HighScoresTest, LongFileUsesItsFirstFiftyBytes) {
  Bytes bytes = DefaultBytes();
  bytes[0] = 7;
  bytes.resize(4096, 0xee);
  WriteFile(bytes);
  LoadHighScores();
  EXPECT_EQ(game.highScores[0], 7);
  EXPECT_EQ(game.highScores[9], 20);
}

TEST_F(HighScoresTest, DisorderedScoresStillKeepTenRowsOnInsertion) {
  Bytes bytes = DefaultBytes();
  const int16_t scores[10] = {-5, 300, 12, -32768, 32767, 0, 90, 90, -1, 250};
  for (int row = 0; row < 10; ++row) {
    bytes[row * 5] = static_cast<uint8_t>(scores[row] & 0xff);
    bytes[row * 5 + 1] = static_cast<uint8_t>((scores[row] >> 8) & 0xff);
    bytes[row * 5 + 2] = row % 2 ? 0 : 0xe9;  // NUL and high-bit initials
  }
  WriteFile(bytes);
  LoadHighScores();
  Insert(260);
  ASSERT_GE(game.entryRow, 0);
  ASSERT_LE(game.entryRow, 9);
  EXPECT_EQ(game.highScores[game.entryRow], 260);
  EXPECT_EQ(PrintableInitial('\0'), '?');
  EXPECT_EQ(PrintableInitial(static_cast<char>(0xe9)), '?');
  EXPECT_EQ(PrintableInitial('a'), 'a');
  EXPECT_EQ(PrintableInitial('|'), '|');
}

TEST_F(HighScoresTest, MissingFolderSavesNothing) {
  fileName = (folder / "gone" / "highscores.dat").string();
  highScoreFileName = fileName.c_str();
  SaveHighScores();
  EXPECT_FALSE(fs::exists(fileName));
  EXPECT_FALSE(fs::exists(folder / "gone"));
}

}  // namespace
