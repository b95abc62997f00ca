#include "config/config_dialog.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "config/config_template.h"
#include "platform/message_box.h"
#include "platform/save_folder.h"
#include "platform/utf8_path.h"
#include "settings/settings_file.h"

namespace {

// The file in the save folder; in the current one, spelled out so that a
// failure message can name the folder (the bare name when the current folder
// has no path).
std::string SettingsPathForWriting() {
  if (!SaveFolder().empty()) return SavePath(kSettingsFileName);
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  if (error || folder.empty()) return kSettingsFileName;
  return Utf8FromPath(folder / kSettingsFileName);
}

}  // namespace

ConfigDialog::ConfigDialog() : ModalDialog(kConfigDialogTemplate), appIcon(LoadAppIcon()) {
  OnCommand(kIdCompatibilityPreset, [this] { ApplyCompatibilityPreset(); });
  OnCommand(kIdDefaultPreset, [this] { ApplyDefaultPreset(); });
  OnCommand(kIdPreferredPreset, [this] { ApplyPreferredPreset(); });
}

void ConfigDialog::ExchangeConfigData(DataExchange& exchange) {
  ExchangeCheckBox(exchange, kIdUseSound, soundOn);
  ExchangeRadioGroup(exchange, kIdBitDepth16, bitDepthIndex);
  ExchangeRadioGroup(exchange, kIdRefresh60, refreshIndex);
  ExchangeRadioGroup(exchange, kIdResolution640, resolutionIndex);
}

bool ConfigDialog::InitConfigDialog() {
  SetIcon(&appIcon, true);
  SetIcon(&appIcon, false);
  // A short file overrides only the fields it holds; values stay as read,
  // in range or not, and a group with no matching button shows none checked.
  Settings settings = kDefaultSettings;
  ReadSettingsFile(SavePath(kSettingsFileName).c_str(), settings);
  soundOn = settings.soundOn;
  resolutionIndex = settings.resolutionIndex;
  bitDepthIndex = settings.bitDepthIndex;
  refreshIndex = settings.refreshIndex;
  UpdateData(ExchangeDirection::Load);
  return true;
}

void ConfigDialog::AcceptConfig() {
  UpdateData(ExchangeDirection::Save);
  Settings settings;
  settings.soundOn = static_cast<uint8_t>(soundOn & 0xFF);
  settings.resolutionIndex = resolutionIndex;
  settings.bitDepthIndex = bitDepthIndex;
  settings.refreshIndex = refreshIndex;
  std::string reason;
  if (!WriteSettingsFile(SettingsPathForWriting().c_str(), settings, &reason)) {
    // Closing here would look like success; stay open so the user can fix
    // the folder and press OK again, or cancel knowingly.
    const std::string text = "The settings could not be saved.\n\n" + reason +
                             ".\n\nClose this message, then press OK to try again or Cancel to leave "
                             "without saving.";
    ShowMessageBox(text.c_str(), kConfigDialogTemplate.caption, MessageIcon::Error);
    return;
  }
  EndDialog(kIdOk);
}

void ConfigDialog::ApplyPreset(int32_t resolution, int32_t bitDepth, int32_t refresh) {
  soundOn = 1;  // every preset turns the sound on
  resolutionIndex = resolution;
  bitDepthIndex = bitDepth;
  refreshIndex = refresh;
  UpdateData(ExchangeDirection::Load);
}

// 640x480, 16 bits, the display's own refresh rate.
void ConfigDialog::ApplyCompatibilityPreset() { ApplyPreset(0, 0, 7); }

// 1024x768, 32 bits, 75 Hz.
void ConfigDialog::ApplyDefaultPreset() { ApplyPreset(2, 1, 3); }

// 1024x768, 32 bits, 100 Hz.
void ConfigDialog::ApplyPreferredPreset() { ApplyPreset(2, 1, 5); }

void ConfigDialog::PaintConfigDialog(DialogPainter& painter) {
  if (!painter.IsMinimised()) return painter.DefaultPaint();
  painter.EraseIconBackground();
  const int x = (painter.ClientWidth() - painter.SystemIconWidth() + 1) / 2;
  const int y = (painter.ClientHeight() - painter.SystemIconHeight() + 1) / 2;
  painter.DrawIcon(appIcon, x, y);
}

const AppIcon* ConfigDialog::QueryConfigDragIcon() { return &appIcon; }
