// The dialog template Windows builds config's window from, read back from its
// bytes: what the system will lay out is the template table, control by
// control, in dialog units.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/config_template.h"
#include "config/win32/native_layout.h"
#include "platform/win32/native_dialog.h"

namespace {

// Reads the template in order, low byte first. A read past the end gives 0 and sets a flag that is
// not cleared again, so a short template fails an expectation instead of reading outside the
// buffer. The bytes are held by reference and must outlive the reader.
class TemplateReader {
 public:
  explicit TemplateReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  uint16_t Word() {
    if (at_ + 2 > bytes_.size()) return overrun_ = true, 0;
    const uint16_t value = static_cast<uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
    at_ += 2;
    return value;
  }
  uint32_t Dword() {
    // The low word needs a statement of its own: the operands of | may be evaluated in either
    // order, and each Word call moves the position.
    const uint32_t low = Word();
    return low | static_cast<uint32_t>(Word()) << 16;
  }
  int Short() { return static_cast<int16_t>(Word()); }
  uint8_t Byte() {
    if (at_ >= bytes_.size()) return overrun_ = true, 0;
    return bytes_[at_++];
  }
  std::string Text() {  // UTF-16, back to UTF-8 for ASCII texts
    std::string text;
    // Word gives 0 past the end, so a text without a terminator still ends the loop. The cast
    // keeps just the low byte, which is why the test of non-ASCII text reads its caption word by
    // word.
    for (uint16_t c = Word(); c != 0 && !overrun_; c = Word()) text += static_cast<char>(c);
    return text;
  }
  // Rounds up to a multiple of 4 from the start of the template: 5 becomes 8, and 8 stays 8.
  void AlignToDword() { at_ = (at_ + 3) & ~size_t{3}; }
  bool AtEnd() const { return at_ == bytes_.size(); }
  bool Overran() const { return overrun_; }
  size_t Offset() const { return at_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
  bool overrun_ = false;
};

struct Item {
  uint32_t style, exStyle;
  int x, y, width, height;
  int32_t id;
  uint16_t windowClass;
  std::string text;
};

// Expects the reader to stand just past the header's font name, and leaves it after the last
// item's creation data.
std::vector<Item> ReadItems(TemplateReader& in, int count) {
  std::vector<Item> items;
  for (int i = 0; i < count; ++i) {
    // Padding comes before an item, not after it, so the last item ends the template and the
    // header test can ask for AtEnd.
    in.AlignToDword();
    EXPECT_EQ(in.Offset() % 4, 0u);
    Item item{};
    in.Dword();  // helpID
    item.exStyle = in.Dword();
    item.style = in.Dword();
    item.x = in.Short();
    item.y = in.Short();
    item.width = in.Short();
    item.height = in.Short();
    item.id = static_cast<int32_t>(in.Dword());
    EXPECT_EQ(in.Word(), 0xFFFF) << "a class given by its number";
    item.windowClass = in.Word();
    item.text = in.Text();
    EXPECT_EQ(in.Word(), 0) << "no creation data";
    items.push_back(item);
  }
  return items;
}

TEST(NativeDialogTemplate, HeaderIsTheExtendedTemplateOfDialog102) {
  const std::vector<uint8_t> bytes = BuildDialogTemplate(NativeLayoutOf(kConfigDialogTemplate));
  TemplateReader in(bytes);
  // Version 1 and then 0xFFFF mark the extended template; the older form begins with the style
  // instead.
  EXPECT_EQ(in.Word(), 1);
  EXPECT_EQ(in.Word(), 0xFFFF);
  EXPECT_EQ(in.Dword(), 0u);
  EXPECT_EQ(in.Dword(), static_cast<uint32_t>(WS_EX_APPWINDOW));
  const uint32_t style = in.Dword();
  for (uint32_t flag : {uint32_t{DS_SETFONT}, uint32_t{DS_MODALFRAME}, uint32_t{WS_POPUP}, uint32_t{WS_VISIBLE},
                        uint32_t{WS_CAPTION}, uint32_t{WS_SYSMENU}})
    EXPECT_EQ(style & flag, flag) << std::hex << flag;
  EXPECT_EQ(in.Word(), 26) << "controls";
  in.Short();
  in.Short();
  EXPECT_EQ(in.Short(), 201);
  EXPECT_EQ(in.Short(), 201);
  EXPECT_EQ(in.Word(), 0) << "no menu";
  EXPECT_EQ(in.Word(), 0) << "the system's dialog class";
  EXPECT_EQ(in.Text(), "TorvikConfig");
  EXPECT_EQ(in.Word(), 8) << "points";
  EXPECT_EQ(in.Word(), FW_NORMAL);
  EXPECT_EQ(in.Byte(), 0) << "not italic";
  in.Byte();
  EXPECT_EQ(in.Text(), "MS Sans Serif");
  const std::vector<Item> items = ReadItems(in, 26);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.Overran());
}

TEST(NativeDialogTemplate, EveryControlOfTheTableInItsPlaceWithItsKindAndMarks) {
  const std::vector<uint8_t> bytes = BuildDialogTemplate(NativeLayoutOf(kConfigDialogTemplate));
  TemplateReader in(bytes);
  // Fifteen words: version and mark 2, help id, extended style and style 6, control count 1,
  // position and size 4, menu and class 2. The count holds just while menu and class are a single
  // zero word each, as the header test checks.
  for (int i = 0; i < 15; ++i) in.Word();  // the header's fixed part, menu and class
  in.Text();
  in.Word();
  in.Word();
  in.Byte();
  in.Byte();
  in.Text();
  const std::vector<Item> items = ReadItems(in, 26);
  ASSERT_EQ(items.size(), kConfigDialogTemplate.controls.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const DialogControl& control = kConfigDialogTemplate.controls[i];
    const Item& item = items[i];
    const std::string where = "control " + std::to_string(i + 1) + " \"" + control.text + "\"";
    EXPECT_EQ(item.id, control.id) << where;
    EXPECT_EQ(item.text, control.text) << where;
    EXPECT_EQ((std::vector<int>{item.x, item.y, item.width, item.height}),
              (std::vector<int>{control.x, control.y, control.width, control.height}))
        << where;
    // Compared as yes or no, because the table's flags and the Windows style bits need not have
    // the same values.
    EXPECT_EQ((item.style & WS_GROUP) != 0, (control.flags & kGroup) != 0) << where;
    EXPECT_EQ((item.style & WS_TABSTOP) != 0, (control.flags & kTabStop) != 0) << where;
    EXPECT_EQ(item.style & (WS_CHILD | WS_VISIBLE), static_cast<uint32_t>(WS_CHILD | WS_VISIBLE)) << where;
    const uint32_t type = item.style & 0x0F;
    switch (control.kind) {
      case ControlKind::DefaultPushButton:
        EXPECT_EQ(type, static_cast<uint32_t>(BS_DEFPUSHBUTTON)) << where;
        break;
      case ControlKind::PushButton:
        EXPECT_EQ(type, static_cast<uint32_t>(BS_PUSHBUTTON)) << where;
        break;
      case ControlKind::GroupBox:
        EXPECT_EQ(type, static_cast<uint32_t>(BS_GROUPBOX)) << where;
        break;
      case ControlKind::AutoRadioButton:
        EXPECT_EQ(type, static_cast<uint32_t>(BS_AUTORADIOBUTTON)) << where;
        break;
      case ControlKind::AutoCheckBox:
        EXPECT_EQ(type, static_cast<uint32_t>(BS_AUTOCHECKBOX)) << where;
        break;
      case ControlKind::CentredText:
        EXPECT_EQ(type, static_cast<uint32_t>(SS_CENTER)) << where;
        break;
    }
    // The low bits alone don't settle the kind: SS_CENTER and BS_DEFPUSHBUTTON are both 1. The
    // class tells them apart, 0x0082 for static text and 0x0080 for buttons, group boxes included.
    EXPECT_EQ(item.windowClass, control.kind == ControlKind::CentredText ? 0x0082 : 0x0080) << where;
  }
}

TEST(NativeDialogTemplate, TextOutsideAsciiIsUtf16) {
  NativeDialogLayout layout;
  layout.caption = "Einstellungen f\xC3\xBCr Bowling \xE2\x82\xAC";  // "für", "€"
  layout.fontFace = "MS Sans Serif";
  const std::vector<uint8_t> bytes = BuildDialogTemplate(layout);
  TemplateReader in(bytes);
  for (int i = 0; i < 15; ++i) in.Word();
  std::vector<uint16_t> caption;
  for (uint16_t c = in.Word(); c != 0; c = in.Word()) caption.push_back(c);
  // Counted in UTF-16 units: the UTF-8 text is 30 bytes, but ü takes 2 of them and € takes 3, so
  // 30 - 1 - 2 = 27. Copying byte by byte would give 30.
  ASSERT_EQ(caption.size(), 27u);
  EXPECT_EQ(caption[15], 0x00FC);
  EXPECT_EQ(caption[26], 0x20AC);
}

}  // namespace
