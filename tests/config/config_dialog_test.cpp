/*
 * Drives ConfigDialog without a real window: a test puts a settings file in a temporary folder,
 * starts the dialog, clicks controls by id, and checks the buttons shown and the bytes saved.
 * Start comes first, since it is what brings the file's values into the controls. Save failures
 * are provoked through the file system and observed through the recorded message texts. Painting
 * is checked with a fake painter that logs its calls.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/config_dialog.h"
#include "config/config_template.h"
#include "platform/message_box.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Each case runs in an empty folder of its own, where "Torvik.cfg" is found.
class ConfigDialogTest : public ::testing::Test {
 protected:
  // The stream is a temporary, so it is flushed and closed at the end of this statement, and a
  // dialog started on the next line sees the whole file. The name is relative, so the file lands
  // in the current folder.
  static void WriteFile(const Bytes& bytes) {
    std::ofstream("Torvik.cfg", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static Bytes ReadFile() {
    // A missing file gives an empty result, just as an empty file does. Tests that need to know
    // that no file exists look at FolderEntries instead.
    std::ifstream in("Torvik.cfg", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    return names;
  }

  // The order matters: folder_ is initialised from scratch_, so scratch_ has to be declared before
  // it.
  TempFolder scratch_;
  fs::path folder_ = scratch_.path();
  MessageRecorder messages_;
};

// Sound on, then the indices 2, 1 and 3 as little-endian 32-bit values.
const Bytes kDefaultBytes = {0x01, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0};

struct Shown {
  bool sound;
  int resolutionId, bitDepthId, refreshId;  // checked button of each group, 0 none
};

// The button checked in a group, 0 when none is and -1 when more than one is.
int CheckedIn(const ConfigDialog& dialog, int firstId, int count) {
  // The first checked button stores its id and a second one turns that into -1. A third leaves it
  // at -1, because -1 also counts as true.
  int checked = 0;
  for (int id = firstId; id < firstId + count; ++id)
    if (dialog.IsChecked(id)) checked = checked ? -1 : id;
  return checked;
}

// The counts 6, 2 and 8 match the number of choices in each group. Going by the expected values,
// the groups start at ids 1000, 1007 and 1009, so a button's id is its group's first id plus the
// stored index: refresh index 3 is 1012.
void ExpectShown(const ConfigDialog& dialog, const Shown& shown) {
  EXPECT_EQ(dialog.IsChecked(kIdUseSound), shown.sound);
  EXPECT_EQ(CheckedIn(dialog, kIdResolution640, 6), shown.resolutionId);
  EXPECT_EQ(CheckedIn(dialog, kIdBitDepth16, 2), shown.bitDepthId);
  EXPECT_EQ(CheckedIn(dialog, kIdRefresh60, 8), shown.refreshId);
}

TEST_F(ConfigDialogTest, NoFileShowsTheDefaultsAndOkWritesThem) {
  ConfigDialog dialog;
  dialog.Start();
  ExpectShown(dialog, {true, 1002, 1008, 1012});
  dialog.Click(kIdOk);
  EXPECT_TRUE(dialog.HasEnded());
  EXPECT_EQ(dialog.Result(), kIdOk);
  EXPECT_EQ(ReadFile(), kDefaultBytes);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Torvik.cfg"});  // no temporary left
  EXPECT_TRUE(messages_.Texts().empty());
}

TEST_F(ConfigDialogTest, OutOfRangeResolutionShowsNoneAndOkWritesMinusOne) {
  // Resolution 9 lies beyond the six choices, while depth 0 and refresh 6 are valid and select
  // 1007 and 1015.
  WriteFile({0x01, 9, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0});
  ConfigDialog dialog;
  dialog.Start();
  EXPECT_EQ(dialog.resolutionIndex, 9);  // kept as read
  ExpectShown(dialog, {true, 0, 1007, 1015});
  dialog.Click(kIdOk);
  // OK saves what the buttons show, not the 9 that was read. With no resolution button checked the
  // index becomes -1, written as four FF bytes, which ResolutionForIndex later turns into 1024 x
  // 768.
  EXPECT_EQ(ReadFile(), (Bytes{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 6, 0, 0, 0}));
}

TEST_F(ConfigDialogTest, ControlsChangedByTheUserAreWritten) {
  struct Case {
    const char* what;
    std::vector<int> clicks;
    Bytes written;
  };
  // In "each group" the ids 1005, 1007 and 1016 must be saved as the indices 5, 0 and 7.
  const Case cases[] = {
      {"Compatability", {kIdCompatibilityPreset}, {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}},
      {"Use Sound cleared", {kIdUseSound}, {0x00, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}},
      {"each group", {1005, 1007, 1016}, {0x01, 5, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}},
      {"preset, then sound off", {kIdPreferredPreset, kIdUseSound},
       {0x00, 2, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The previous case saved a file here; without removing it the next dialog would start from
    // those values and not from the defaults.
    fs::remove("Torvik.cfg");
    ConfigDialog dialog;
    dialog.Start();
    // Clicks are replayed in order. The last case depends on it: the preset leaves sound on, and
    // the click after it switches sound off.
    for (int id : c.clicks) dialog.Click(id);
    dialog.Click(kIdOk);
    EXPECT_EQ(ReadFile(), c.written) << c.what;
  }
}

TEST_F(ConfigDialogTest, PresetsSetEverythingAndLeaveTheDialogOpen) {
  struct Case {
    int presetId;
    Shown shown;
  };
  const Case cases[] = {
      {kIdCompatibilityPreset, {true, 1000, 1007, kIdRefreshDefault}},
      {kIdDefaultPreset, {true, 1002, 1008, 1012}},
      {kIdPreferredPreset, {true, 1002, 1008, 1014}},
  };
  // Sound, resolution and refresh all differ from what each preset sets, so a preset that skipped
  // one of them would be noticed. One write serves all cases, as none of them clicks OK.
  WriteFile({0x00, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
  for (const Case& c : cases) {
    ConfigDialog dialog;
    dialog.Start();
    ExpectShown(dialog, {false, 1004, 1007, 1010});
    dialog.Click(c.presetId);
    EXPECT_FALSE(dialog.HasEnded()) << c.presetId;
    ExpectShown(dialog, c.shown);
  }
  EXPECT_EQ(ReadFile(), (Bytes{0x00, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));  // nothing until OK
}

TEST_F(ConfigDialogTest, CancelAfterChangingEverythingWritesNothing) {
  const Bytes existing = {0x01, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
  // With a file its bytes must stay the same; without one, no file may appear.
  for (const bool fileExists : {true, false}) {
    fs::remove("Torvik.cfg");
    if (fileExists) WriteFile(existing);
    // Pointers to member functions let both ways of leaving run through the same steps.
    for (auto leave : {&ConfigDialog::PressEscape, &ConfigDialog::PressCloseBox}) {
      ConfigDialog dialog;
      dialog.Start();
      for (int id : {kIdCompatibilityPreset, kIdUseSound, 1005, 1008, 1013}) dialog.Click(id);
      (dialog.*leave)();
      EXPECT_EQ(dialog.Result(), kIdCancel);
    }
    ConfigDialog cancelled;
    cancelled.Start();
    cancelled.Click(kIdPreferredPreset);
    cancelled.Click(kIdCancel);
    EXPECT_EQ(cancelled.Result(), kIdCancel);
    if (fileExists)
      EXPECT_EQ(ReadFile(), existing);
    else
      EXPECT_TRUE(FolderEntries().empty());
  }
}

TEST_F(ConfigDialogTest, ShortFileKeepsTheDefaultsForWhatItLacks) {
  struct Case {
    Bytes file;
    Shown shown;
  };
  // A field counts only when all its bytes are there. The last file has 10 bytes: sound,
  // resolution and depth are complete, but refresh has one byte of four, so its 6 is ignored and
  // the default 3 shows as 1012.
  const Case cases[] = {
      {{}, {true, 1002, 1008, 1012}},
      {{0x00}, {false, 1002, 1008, 1012}},
      {{0x01, 0, 0, 0}, {true, 1002, 1008, 1012}},  // a partial field is not read
      {{0x00, 5, 0, 0, 0}, {false, 1005, 1008, 1012}},
      {{0x01, 1, 0, 0, 0, 0, 0, 0, 0, 6}, {true, 1001, 1007, 1012}},
  };
  for (const Case& c : cases) {
    WriteFile(c.file);
    ConfigDialog dialog;
    dialog.Start();
    // Each case has a different file size, so the size is enough to name the one that failed.
    SCOPED_TRACE(c.file.size());
    ExpectShown(dialog, c.shown);
  }
}

TEST_F(ConfigDialogTest, SoundByteOtherThanZeroOrOneShowsCheckedAndSavesOne) {
  // A sound byte of 2 is kept as read and shown as checked, and OK then writes the check box state
  // as 1. This matters to the game, where ChoiceFrom takes only 1 as sound on.
  WriteFile({0x02, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0});
  ConfigDialog dialog;
  dialog.Start();
  EXPECT_EQ(dialog.soundOn, 2);
  EXPECT_TRUE(dialog.IsChecked(kIdUseSound));
  dialog.Click(kIdOk);
  EXPECT_EQ(ReadFile(), kDefaultBytes);
}

// A folder named "Torvik.cfg" blocks the write even for root.
TEST_F(ConfigDialogTest, UnwritableFileIsReportedAndTheDialogStaysOpenForARetry) {
  fs::create_directory("Torvik.cfg");
  ConfigDialog dialog;
  dialog.Start();
  dialog.Click(kIdCompatibilityPreset);
  dialog.Click(kIdOk);
  EXPECT_FALSE(dialog.HasEnded());
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("could not be saved"), std::string::npos) << messages_.Texts()[0];
  EXPECT_NE(messages_.Texts()[0].find("Is a directory"), std::string::npos) << messages_.Texts()[0];
  ExpectShown(dialog, {true, 1000, 1007, kIdRefreshDefault});  // the choices survive
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Torvik.cfg"});  // no temporary left

  // The folder is empty, so remove can delete it. The same dialog then saves without the preset
  // being clicked again, which proves that the failed attempt kept the choices.
  fs::remove("Torvik.cfg");
  dialog.Click(kIdOk);
  EXPECT_TRUE(dialog.HasEnded());
  EXPECT_EQ(ReadFile(), (Bytes{0x01, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}));
}

TEST_F(ConfigDialogTest, ReadOnlyFolderIsReportedAndTheDialogStaysOpen) {
  // Without the write permission no file can be created here. Read stays so that FolderEntries can
  // list the folder, and execute so that names in it can be looked up.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits do not bind every user, root for one, so a real attempt decides whether the
  // test can run. The stream is closed again before the probe file is removed.
  if (std::ofstream("probe").is_open()) {
    fs::remove("probe");
    GTEST_SKIP() << "this user can write to a read-only folder";
  }
  ConfigDialog dialog;
  dialog.Start();
  dialog.Click(kIdOk);
  EXPECT_FALSE(dialog.HasEnded());
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("could not be saved"), std::string::npos);
  EXPECT_NE(messages_.Texts()[0].find("Permission denied"), std::string::npos) << messages_.Texts()[0];
  EXPECT_TRUE(FolderEntries().empty());
  dialog.Click(kIdCancel);
  EXPECT_EQ(dialog.Result(), kIdCancel);
}

TEST_F(ConfigDialogTest, RemovedFolderIsReportedAndTheDialogStaysOpen) {
  // The error_code overload reports a refusal instead of throwing, so the test can be skipped
  // where the current folder cannot be removed. Where it can, creating a file by a relative name
  // fails afterwards.
  std::error_code error;
  fs::remove(folder_, error);
  if (error) GTEST_SKIP() << "this system keeps a program's current folder: " << error.message();
  ConfigDialog dialog;
  dialog.Start();
  ExpectShown(dialog, {true, 1002, 1008, 1012});
  dialog.Click(kIdOk);
  EXPECT_FALSE(dialog.HasEnded());
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("could not be saved"), std::string::npos);
  EXPECT_NE(messages_.Texts()[0].find("No such file"), std::string::npos) << messages_.Texts()[0];
}

// Stands in for the window when painting: it reports fixed sizes and logs the drawing calls in
// order. The height of 37 leaves an odd gap of 5 around a 32-pixel icon, so the rounding shows: (5
// + 1) / 2 is 3, where 5 / 2 would be 2.
class RecordingPainter : public DialogPainter {
 public:
  bool minimised = false;
  std::vector<std::string> calls;
  int iconX = -1, iconY = -1;
  bool IsMinimised() const override { return minimised; }
  int ClientWidth() const override { return 160; }
  int ClientHeight() const override { return 37; }
  int SystemIconWidth() const override { return 32; }
  int SystemIconHeight() const override { return 32; }
  void EraseIconBackground() override { calls.push_back("erase"); }
  void DrawIcon(const AppIcon&, int x, int y) override {
    calls.push_back("icon");
    iconX = x;
    iconY = y;
  }
  void DefaultPaint() override { calls.push_back("default"); }
};

TEST_F(ConfigDialogTest, PaintDrawsTheIconCentredOnlyWhenMinimised) {
  ConfigDialog dialog;
  dialog.Start();
  RecordingPainter normal;
  dialog.PaintDialog(normal);
  EXPECT_EQ(normal.calls, std::vector<std::string>{"default"});

  // A new painter starts with an empty log, so calls from the normal paint cannot mix in. The
  // order is checked too, since erasing after drawing would wipe out the icon.
  RecordingPainter minimised;
  minimised.minimised = true;
  dialog.PaintDialog(minimised);
  EXPECT_EQ(minimised.calls, (std::vector<std::string>{"erase", "icon"}));
  EXPECT_EQ(minimised.iconX, 64);  // (160 - 32 + 1) / 2
  EXPECT_EQ(minimised.iconY, 3);   // (37 - 32 + 1) / 2
  // These compare addresses: all three getters must hand out the dialog's own appIcon and not a
  // copy, so the pointers are good only while the dialog lives.
  EXPECT_EQ(dialog.DragIcon(), &dialog.appIcon);
  EXPECT_EQ(dialog.BigIcon(), &dialog.appIcon);
  EXPECT_EQ(dialog.SmallIcon(), &dialog.appIcon);
}

}  // namespace
