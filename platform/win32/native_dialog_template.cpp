/*
 * Serialises a dialog layout into the bytes of an extended dialog template. A small writer appends
 * fields to a growing buffer: first the header with caption and font, then one item per control.
 * The order and width of the writes are the format itself, so none can be moved or dropped.
 */
#include <windows.h>

#include "platform/win32/native_dialog.h"

namespace {

// The template is a byte stream of little-endian words, text in UTF-16 and
// each item aligned to four bytes.
class TemplateWriter {
 public:
  void Word(uint16_t value) {
    // Low byte first: 0x1234 is stored as 34 12.
    bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
  }
  void Dword(uint32_t value) {
    Word(static_cast<uint16_t>(value & 0xFFFF));
    Word(static_cast<uint16_t>(value >> 16));
  }
  // Negative values keep their two's-complement form: -1 becomes 0xFFFF.
  void Short(int value) { Word(static_cast<uint16_t>(static_cast<int16_t>(value))); }
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Text(const std::string& utf8) {
    if (!utf8.empty()) {
      // The first call only measures and the second converts. The length is passed explicitly, so
      // no terminator is counted; the zero word below adds it, and stands alone for empty text.
      const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                            nullptr, 0);
      std::wstring wide(static_cast<size_t>(count), L'\0');
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), count);
      for (wchar_t c : wide) Word(static_cast<uint16_t>(c));
    }
    Word(0);
  }
  // Pads relative to the start of the stream, 30 bytes growing to 32, so the finished buffer must
  // itself begin on a DWORD boundary.
  void AlignToDword() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// Predefined class ordinals, read as such only after a 0xFFFF word.
constexpr uint16_t kButtonClass = 0x0080;
constexpr uint16_t kStaticClass = 0x0082;

DWORD ControlStyle(const NativeControl& control) {
  DWORD style = WS_CHILD | WS_VISIBLE;
  if (control.group) style |= WS_GROUP;
  if (control.tabStop) style |= WS_TABSTOP;
  switch (control.kind) {
    case NativeControlKind::DefaultPushButton: return style | BS_DEFPUSHBUTTON;
    case NativeControlKind::PushButton: return style | BS_PUSHBUTTON;
    case NativeControlKind::GroupBox: return style | BS_GROUPBOX;
    case NativeControlKind::AutoRadioButton: return style | BS_AUTORADIOBUTTON;
    case NativeControlKind::AutoCheckBox: return style | BS_AUTOCHECKBOX;
    case NativeControlKind::CentredText: return style | SS_CENTER;
  }
  return style;
}

}  // namespace

std::vector<uint8_t> BuildDialogTemplate(const NativeDialogLayout& layout) {
  TemplateWriter out;
  out.Word(1);       // dlgVer
  out.Word(0xFFFF);  // signature: extended template
  out.Dword(0);      // helpID
  out.Dword(WS_EX_APPWINDOW);
  // DS_SETFONT announces the size, weight, italic, charset and face fields after the caption;
  // without it Windows would read those bytes as the first item.
  out.Dword(DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU);
  // Must equal the number of items written by the loop below.
  out.Word(static_cast<uint16_t>(layout.controls.size()));
  out.Short(0);
  out.Short(0);
  out.Short(layout.width);
  out.Short(layout.height);
  out.Word(0);  // no menu
  out.Word(0);  // the system's dialog class
  out.Text(layout.caption);
  out.Word(static_cast<uint16_t>(layout.fontPoints));
  out.Word(FW_NORMAL);
  out.Byte(0);  // not italic
  out.Byte(DEFAULT_CHARSET);
  out.Text(layout.fontFace);
  for (const NativeControl& control : layout.controls) {
    // Needed before every item, since the text before it can end at any even offset.
    out.AlignToDword();
    out.Dword(0);  // helpID
    out.Dword(0);  // exStyle
    out.Dword(ControlStyle(control));
    out.Short(control.x);
    out.Short(control.y);
    out.Short(control.width);
    out.Short(control.height);
    // An id of -1 becomes 0xFFFFFFFF.
    out.Dword(static_cast<uint32_t>(control.id));
    out.Word(0xFFFF);
    out.Word(control.kind == NativeControlKind::CentredText ? kStaticClass : kButtonClass);
    out.Text(control.text);
    out.Word(0);  // no creation data
  }
  return out.Take();
}
