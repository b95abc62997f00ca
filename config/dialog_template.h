// A dialog described as data: the window and its controls in template order,
// laid out in dialog units. The order is the tab order, and group marks split
// the controls into the groups that radio buttons and arrow keys move within.
#pragma once

#include <span>

enum class ControlKind {
  DefaultPushButton,  // pressed by Enter when no other push button has the focus
  PushButton,
  GroupBox,           // a labelled frame; draws only
  AutoRadioButton,    // checks itself and clears the rest of its group when clicked
  AutoCheckBox,       // toggles when clicked
  CentredText,        // a static label
};

// Control flags.
inline constexpr unsigned kNoFlags = 0;
inline constexpr unsigned kGroup = 1;    // the first control of a group
inline constexpr unsigned kTabStop = 2;  // reachable with Tab

// Ids the dialog itself gives meaning to.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdStatic = -1;  // controls that are never addressed

struct DialogControl {
  int id;
  ControlKind kind;
  const char* text;
  int x, y, width, height;  // dialog units
  unsigned flags;
};

struct DialogTemplate {
  int id;
  const char* caption;
  int width, height;  // client area, dialog units
  const char* fontFace;
  int fontPoints;
  std::span<const DialogControl> controls;
};
