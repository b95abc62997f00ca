/*
 * Lays out the configuration dialog as a constant table, one row per control, and wraps the table
 * in the template that the dialog runs from. Row order carries meaning: a radio group runs from
 * its marked row to the next marked row, skipping controls of other kinds. The dialog exchanges a
 * button's position within its group, not its id, so "1024x768" is resolution 2. Moving a radio
 * row therefore changes what a stored index selects.
 */
#include "config/config_template.h"

namespace {

using K = ControlKind;

// Template order is tab order and radio-group order: the refresh "Default"
// button comes last in its group, index 7, although it is drawn at the top.
constexpr DialogControl kControls[] = {
    {kIdOk, K::DefaultPushButton, "OK", 50, 180, 50, 14, kTabStop},
    {kIdCancel, K::PushButton, "Cancel", 104, 180, 50, 14, kTabStop},
    {kIdStatic, K::GroupBox, "Resolution", 7, 7, 74, 100, kNoFlags},
    {1000, K::AutoRadioButton, "640x480", 15, 18, 62, 15, kGroup},
    {1001, K::AutoRadioButton, "800x600", 15, 32, 62, 15, kNoFlags},
    {1002, K::AutoRadioButton, "1024x768", 15, 46, 62, 15, kNoFlags},
    {1003, K::AutoRadioButton, "1152x864", 15, 60, 62, 15, kNoFlags},
    {1004, K::AutoRadioButton, "1280x1024", 15, 74, 62, 15, kNoFlags},
    {1005, K::AutoRadioButton, "1600x1200", 15, 88, 62, 15, kNoFlags},
    {kIdUseSound, K::AutoCheckBox, "Use Sound", 7, 115, 54, 13, kTabStop},
    {kIdStatic, K::GroupBox, "Bit Depth", 87, 7, 44, 40, kNoFlags},
    {1007, K::AutoRadioButton, "16", 93, 18, 26, 13, kGroup},
    {1008, K::AutoRadioButton, "32", 93, 31, 26, 13, kNoFlags},
    {kIdStatic, K::GroupBox, "Refresh Rate", 137, 7, 57, 118, kNoFlags},
    {1009, K::AutoRadioButton, "60", 146, 31, 36, 13, kGroup},
    {1010, K::AutoRadioButton, "70", 146, 44, 36, 13, kNoFlags},
    {1011, K::AutoRadioButton, "72", 146, 57, 36, 13, kNoFlags},
    {1012, K::AutoRadioButton, "75", 146, 70, 36, 13, kNoFlags},
    {1013, K::AutoRadioButton, "85", 146, 83, 36, 13, kNoFlags},
    {1014, K::AutoRadioButton, "100", 146, 96, 36, 13, kNoFlags},
    {1015, K::AutoRadioButton, "120", 146, 109, 36, 13, kNoFlags},
    {1016, K::AutoRadioButton, "Default", 146, 18, 41, 9, kNoFlags},
    {kIdCompatibilityPreset, K::PushButton, "Compatability", 7, 148, 55, 16, kTabStop},
    {kIdDefaultPreset, K::PushButton, "Default", 73, 148, 55, 16, kTabStop},
    {kIdPreferredPreset, K::PushButton, "Perferred", 139, 148, 55, 16, kTabStop},
    {kIdStatic, K::CentredText, "preconfigured option settings", 44, 133, 112, 11, kGroup},
};

}  // namespace

// The table has static storage, so the span kept here stays valid for the whole run. At base units
// of 6 and 13, 201 by 201 units become 302 by 327 pixels.
const DialogTemplate kConfigDialogTemplate{
    102, "TorvikConfig", 201, 201, "MS Sans Serif", 8, kControls,
};
