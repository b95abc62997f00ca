/*
 * Exercises the config dialog's logic through plain calls: unit conversion, the template table,
 * radio groups, clicks, data exchange and keyboard input. The tests share the one real template,
 * so a change to that table can break tests far from the table's own. Clicks and exchanges act on
 * a DialogControls made from the template, where checked marks and focus go by position in the
 * table; Index turns a control id into that position. The keyboard tests drive a ModalDialog
 * instead, which is started before it gets input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/config_template.h"
#include "config/dialog_controls.h"
#include "config/dialog_exchange.h"
#include "config/dialog_units.h"
#include "config/modal_dialog.h"

namespace {

const DialogTemplate& Layout() { return kConfigDialogTemplate; }

// The result is used unchecked as a subscript, so pass ids the template holds.
int Index(int id) { return FindControl(Layout(), id); }

std::vector<int> IdsOf(const std::vector<int>& indices) {
  std::vector<int> ids;
  for (int i : indices) ids.push_back(Layout().controls[i].id);
  return ids;
}

TEST(DialogUnits, ConvertWithTheDialogFontBaseUnits) {
  const DialogBaseUnits base;
  EXPECT_EQ(DialogUnitsToPixelsX(201, base), 302);  // 301.5 rounds up
  EXPECT_EQ(DialogUnitsToPixelsY(201, base), 327);  // 326.6
  EXPECT_EQ(DialogUnitsToPixelsX(-3, base), -5);    // halves away from zero
  const PixelRect ok = DialogRectToPixels(50, 180, 50, 14, base);
  EXPECT_EQ(ok.x, 75);
  EXPECT_EQ(ok.y, 293);
  EXPECT_EQ(ok.width, 75);
  // The height comes from the two edges, not from 14 units alone: at 1.625 pixels a unit the top,
  // 180, gives 292.5, so 293; the bottom, 194, gives 315.25, so 315; and 315 - 293 = 22.
  // Converting 14 directly would give 22.75, so 23.
  EXPECT_EQ(ok.height, 22);
}

TEST(DialogUnits, TouchingControlsStayTouching) {
  // Edges are converted, so a control ending where the next begins shares
  // the pixel edge even when both ends round.
  const DialogBaseUnits base;
  // From start 1 the left edge is 1.5, so 2, and the shared edge is 8 * 1.5 = 12. Rounding the
  // width alone, 10.5 to 11, would end the first control at 13, past its neighbour. Vertical
  // fractions repeat every 8 units, so 40 starts meet each of them.
  for (int start = 0; start < 40; ++start) {
    const PixelRect a = DialogRectToPixels(start, start, 7, 3, base);
    const PixelRect b = DialogRectToPixels(start + 7, start + 3, 5, 5, base);
    EXPECT_EQ(a.x + a.width, b.x) << start;
    EXPECT_EQ(a.y + a.height, b.y) << start;
  }
}

TEST(ConfigTemplate, HasTheCaptionSizeAndEveryControl) {
  EXPECT_EQ(Layout().id, 102);
  EXPECT_STREQ(Layout().caption, "TorvikConfig");
  EXPECT_EQ(Layout().width, 201);
  EXPECT_EQ(Layout().height, 201);
  ASSERT_EQ(Layout().controls.size(), 26u);
  EXPECT_STREQ(Layout().controls[Index(kIdCompatibilityPreset)].text, "Compatability");
  EXPECT_STREQ(Layout().controls[Index(kIdPreferredPreset)].text, "Perferred");
  for (const DialogControl& control : Layout().controls) {
    EXPECT_GE(control.x, 0) << control.text;
    EXPECT_LE(control.x + control.width, Layout().width) << control.text;
    EXPECT_LE(control.y + control.height, Layout().height) << control.text;
  }
}

TEST(RadioGroups, RunToTheNextGroupMarkAndCountOnlyRadioButtons) {
  struct Case {
    int firstId;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {1000, {1000, 1001, 1002, 1003, 1004, 1005}},  // the check box after them is no member
      {1007, {1007, 1008}},
      {1009, {1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016}},  // "Default" last, index 7
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IdsOf(RadioGroupButtons(Layout(), Index(c.firstId))), c.ids) << c.firstId;
    for (int id : c.ids) EXPECT_EQ(RadioGroupStart(Layout(), Index(id)), Index(c.firstId)) << id;
  }
  // A check box belongs to no radio group, which is reported as -1 and not as a position.
  EXPECT_EQ(RadioGroupStart(Layout(), Index(kIdUseSound)), -1);
}

TEST(Clicks, RadioChecksItselfAndClearsOnlyItsOwnGroup) {
  DialogControls controls = MakeDialogControls(Layout());
  ClickControl(controls, Index(1001));
  ClickControl(controls, Index(1008));
  // 1003 shares the group 1000 to 1005 with 1001 and so clears it; 1008 is in the next group and
  // stays checked.
  ClickControl(controls, Index(1003));
  ClickControl(controls, Index(1003));  // a second click keeps it checked
  EXPECT_FALSE(controls.checked[Index(1001)]);
  EXPECT_TRUE(controls.checked[Index(1003)]);
  EXPECT_TRUE(controls.checked[Index(1008)]);
  EXPECT_EQ(controls.focus, Index(1003));

  ClickControl(controls, Index(kIdUseSound));
  EXPECT_TRUE(controls.checked[Index(kIdUseSound)]);
  ClickControl(controls, Index(kIdUseSound));
  EXPECT_FALSE(controls.checked[Index(kIdUseSound)]);
}

TEST(Exchange, RadioGroupIndexBothWays) {
  DialogControls controls = MakeDialogControls(Layout());
  DataExchange load{controls, ExchangeDirection::Load};
  DataExchange save{controls, ExchangeDirection::Save};
  // The group has eight buttons, so 0 to 7 are positions and the other values must leave nothing
  // checked, which saves as -1. The order matters: 8 follows 7, so a load that failed to clear the
  // old button would save 7 here.
  for (int32_t index : {0, 5, 7, 8, -1, 9, 1 << 30}) {
    int32_t in = index;
    ExchangeRadioGroup(load, 1009, in);
    // Preset to a value no case expects, so a save that writes nothing is caught.
    int32_t out = 1234;
    ExchangeRadioGroup(save, 1009, out);
    EXPECT_EQ(out, index >= 0 && index <= 7 ? index : -1) << index;
  }
  int32_t seven = 7;
  ExchangeRadioGroup(load, 1009, seven);
  EXPECT_TRUE(controls.checked[Index(kIdRefreshDefault)]);
}

TEST(Exchange, CheckBoxShowsAnyNonZeroAsCheckedAndSavesZeroOrOne) {
  DialogControls controls = MakeDialogControls(Layout());
  DataExchange load{controls, ExchangeDirection::Load};
  DataExchange save{controls, ExchangeDirection::Save};
  for (int32_t value : {0, 1, 2, 255}) {
    int32_t in = value;
    ExchangeCheckBox(load, kIdUseSound, in);
    int32_t out = -7;
    ExchangeCheckBox(save, kIdUseSound, out);
    EXPECT_EQ(out, value ? 1 : 0) << value;
  }
}

TEST(Keyboard, TabVisitsTheTabStopsInTemplateOrder) {
  const std::vector<int> order = {kIdOk, kIdCancel, kIdUseSound, kIdCompatibilityPreset,
                                  kIdDefaultPreset, kIdPreferredPreset};
  ModalDialog dialog(Layout());
  dialog.Start();
  // One step more than there are stops, to see the focus return to OK: 6 % 6 = 0. The seven
  // presses leave it on Cancel, so the two backward ones go to OK and then wrap to the last stop.
  for (size_t step = 0; step <= order.size(); ++step) {
    EXPECT_EQ(Layout().controls[dialog.Controls().focus].id, order[step % order.size()]) << step;
    dialog.PressTab(true);
  }
  dialog.PressTab(false);
  dialog.PressTab(false);
  EXPECT_EQ(Layout().controls[dialog.Controls().focus].id, kIdPreferredPreset);
}

TEST(Keyboard, ArrowsMoveAndCheckWithinARadioGroup) {
  ModalDialog dialog(Layout());
  dialog.Start();
  dialog.Click(1015);
  dialog.PressArrow(true);  // from 120 to the last button, "Default"
  EXPECT_TRUE(dialog.IsChecked(kIdRefreshDefault));
  dialog.PressArrow(true);  // wraps to 60
  EXPECT_TRUE(dialog.IsChecked(1009));
  EXPECT_FALSE(dialog.IsChecked(kIdRefreshDefault));
  dialog.PressArrow(false);
  EXPECT_TRUE(dialog.IsChecked(kIdRefreshDefault));
}

TEST(Keyboard, EnterPressesTheDefaultOrFocusedPushButton) {
  ModalDialog dialog(Layout());
  dialog.Start();
  dialog.Click(1004);  // focus on a radio button: Enter means OK
  dialog.PressEnter();
  EXPECT_TRUE(dialog.HasEnded());
  EXPECT_EQ(dialog.Result(), kIdOk);

  ModalDialog onCancel(Layout());
  onCancel.Start();
  // Start puts the focus on OK, so one Tab reaches Cancel, and Enter then presses the focused
  // button rather than the default.
  onCancel.PressTab(true);  // Cancel
  onCancel.PressEnter();
  EXPECT_EQ(onCancel.Result(), kIdCancel);
}

TEST(Keyboard, EscapeAndTheCloseBoxCancel) {
  ModalDialog escaped(Layout());
  escaped.Start();
  escaped.PressEscape();
  EXPECT_TRUE(escaped.HasEnded());
  EXPECT_EQ(escaped.Result(), kIdCancel);

  ModalDialog closed(Layout());
  closed.Start();
  closed.PressCloseBox();
  EXPECT_EQ(closed.Result(), kIdCancel);
  closed.Click(kIdOk);  // an ended dialog takes no more input
  EXPECT_EQ(closed.Result(), kIdCancel);
}

}  // namespace
