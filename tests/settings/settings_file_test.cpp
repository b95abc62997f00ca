/*
 * Tests the settings file from its bytes up to the disk. EncodeSettings and ParseSettings are
 * checked on byte arrays first, then WriteSettingsFile and ReadSettingsFile on real files in a
 * TempFolder, including the ways they can fail.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace {

TEST(SettingsFile, EncodesLittleEndianWithoutPadding) {
  uint8_t bytes[kSettingsFileSize];
  EncodeSettings(kDefaultSettings, bytes);
  // One byte for soundOn and four for each of the three indices make 13; padding after the first
  // byte would make it 16.
  const std::vector<uint8_t> expected = {1, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + sizeof bytes), expected);

  // 0x01020304 has four different bytes, so a wrong byte order cannot pass. The negative values
  // must come out in two's complement: -2 is FE FF FF FF.
  EncodeSettings(Settings{0, -1, 0x01020304, -2}, bytes);
  const std::vector<uint8_t> odd = {0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + sizeof bytes), odd);
}

TEST(SettingsFile, ParseFillsOnlyTheFieldsTheBytesHold) {
  const uint8_t bytes[] = {7, 5, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 99, 99};
  struct Case {
    size_t size;
    int fields;
    Settings expected;
  };
  // These values differ from those in bytes, so a field that was not parsed is recognisable. A
  // field counts only when it is complete: size 4 holds three of the four resolution bytes, so 40
  // stays and the result is 1. Size 15 has two bytes too many, which are ignored.
  const Settings start{9, 40, 41, 42};
  const Case cases[] = {
      {0, 0, {9, 40, 41, 42}}, {1, 1, {7, 40, 41, 42}},  {4, 1, {7, 40, 41, 42}},
      {5, 2, {7, 5, 41, 42}},  {12, 3, {7, 5, 0, 42}},   {13, 4, {7, 5, 0, 6}},
      {15, 4, {7, 5, 0, 6}},
  };
  for (const Case& c : cases) {
    Settings settings = start;
    EXPECT_EQ(ParseSettings(bytes, c.size, settings), c.fields) << "size " << c.size;
    EXPECT_EQ(settings.soundOn, c.expected.soundOn) << "size " << c.size;
    EXPECT_EQ(settings.resolutionIndex, c.expected.resolutionIndex) << "size " << c.size;
    EXPECT_EQ(settings.bitDepthIndex, c.expected.bitDepthIndex) << "size " << c.size;
    EXPECT_EQ(settings.refreshIndex, c.expected.refreshIndex) << "size " << c.size;
  }
}

TEST(SettingsFile, WriteThenReadGivesTheSameSettings) {
  TempFolder folder;
  const Settings written{0, 5, 0, 7};
  std::string error;
  ASSERT_TRUE(WriteSettingsFile(kSettingsFileName, written, &error)) << error;
  EXPECT_EQ(ReadFile(kSettingsFileName).size(), kSettingsFileSize);

  Settings read{};
  ASSERT_EQ(ReadSettingsFile(kSettingsFileName, read), SettingsReadResult::Read);
  EXPECT_EQ(read.soundOn, 0);
  EXPECT_EQ(read.resolutionIndex, 5);
  EXPECT_EQ(read.bitDepthIndex, 0);
  EXPECT_EQ(read.refreshIndex, 7);
}

TEST(SettingsFile, MissingFileAndDirectoryCannotBeOpened) {
  TempFolder folder;
  Settings settings;
  EXPECT_EQ(ReadSettingsFile(kSettingsFileName, settings), SettingsReadResult::CannotOpen);
  // The name now exists but cannot be read as a file, and that has to look the same to the caller
  // as a missing file.
  std::filesystem::create_directory(kSettingsFileName);
  EXPECT_EQ(ReadSettingsFile(kSettingsFileName, settings), SettingsReadResult::CannotOpen);
}

TEST(SettingsFile, WriteIntoAMissingFolderFailsWithAReason) {
  TempFolder folder;
  std::string error;
  EXPECT_FALSE(WriteSettingsFile("no-such-folder/Torvik.cfg", kDefaultSettings, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
